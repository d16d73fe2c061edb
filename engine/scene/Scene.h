#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/RoutineRunner.h"
#include "engine/scene/SceneSystem.h"

namespace engine {

class EngineContext;
class InvokeScheduler;

// Owns every object of the running game: the loaded scene's objects and those kept across scene
// changes. The most recently made live Scene of its engine context is the current one.
class Scene {
 public:
  Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;
  ~Scene();

  static Scene* Current();
  // The engine context the scene was made in; it outlives the scene.
  EngineContext& Context() const { return *context_; }

  GameObject* CreateObject(std::string name = "GameObject", GameObject* parent = nullptr);
  // Builds an object whose components get no notices until FinishCreation of its root; templates use
  // this so that field values are in place before OnCreate.
  GameObject* CreateObjectDeferred(std::string name, GameObject* parent = nullptr);
  void FinishCreation(GameObject* root);

  // Marks for destruction at the end of the frame (or after `delay` seconds of scaled time).
  void Destroy(GameObject* object, float delay = 0.0f);
  void Destroy(Component* component, float delay = 0.0f);
  // Tears down at once; safe because no game code runs inside physics callbacks.
  void DestroyNow(GameObject* object);
  void DontDestroyOnLoad(GameObject* object);

  // Finds over all live objects in hierarchy order; marked objects are skipped.
  template <class T>
  T* FindObjectOfType(bool includeInactive = false) const {
    T* found = nullptr;
    Walk(includeInactive, [&](GameObject& o) {
      found = o.GetComponent<T>();
      return found != nullptr;
    });
    return found;
  }
  template <class T>
  std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
    std::vector<T*> out;
    Walk(includeInactive, [&](GameObject& o) {
      for (T* t : o.GetComponents<T>()) out.push_back(t);
      return false;
    });
    return out;
  }
  template <class T>
  std::size_t CountObjectsOfType(bool includeInactive = false) const {
    return FindObjectsOfType<T>(includeInactive).size();
  }
  GameObject* Find(std::string_view name) const;  // active objects only
  GameObject* FindWithTag(std::string_view tag) const;
  std::vector<GameObject*> FindObjectsWithTag(std::string_view tag) const;
  const std::vector<GameObject*>& Roots() const { return roots_; }
  std::size_t ObjectCount() const { return objects_.size(); }

  std::size_t RoutineCount() const { return routines_.Count(); }

  template <class T, class... Args>
  T& AddSystem(Args&&... args) {
    auto system = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *system;
    systems_.push_back({std::type_index(typeid(T)), std::move(system)});
    return ref;
  }
  template <class T>
  T* GetSystem() const {
    for (auto& s : systems_)
      if (s.type == std::type_index(typeid(T))) return static_cast<T*>(s.system.get());
    return nullptr;
  }
  template <class F>
  void ForEachSystem(F&& f) const {
    // By index: a system may be added while the others run (an effect's first tween in a contact).
    for (std::size_t i = 0; i < systems_.size(); ++i) f(*systems_[i].system);
  }

  // Platform notices, from the window's event pump and the shell before it quits.
  void BroadcastAppPause(bool paused);
  void BroadcastFocus(bool focused);

 private:
  friend class GameObject;
  friend class Component;
  friend class FrameLoop;
  friend class SceneManager;

  // Frame phases, called by FrameLoop in its written order; the scene manager unloads.
  void RunPendingStarts();
  void PhysicsTickAll();
  void TickAll();
  void LateTickAll();
  void FlushDestroyed();
  void UnloadSceneObjects();
  RoutineRunner& Routines() { return routines_; }
  InvokeScheduler& Invokes() { return *invokes_; }

  struct SystemEntry {
    std::type_index type;
    std::unique_ptr<SceneSystem> system;
  };
  struct DelayedDestroy {
    bool isObject;
    SlotKey key;
    double dueTime;
  };

  GameObject* MakeObject(std::string name, GameObject* parent, bool born);
  void RegisterComponent(Component* c);
  void Walk(bool includeInactive, const std::function<bool(GameObject&)>& visit) const;
  static bool WalkTree(GameObject& o, bool includeInactive, const std::function<bool(GameObject&)>& visit);
  void Birth(GameObject& o);
  void RefreshComponent(Component& c);
  void RefreshTree(GameObject& o);
  void MarkTree(GameObject& o);
  void TearDownObjects(const std::vector<GameObject*>& roots);
  void TearDownComponent(Component& c);
  void DetachFromParent(GameObject& o);
  void FreeObject(GameObject& o);
  template <class F>
  void ForEachLiveComponent(F&& f);

  std::vector<std::unique_ptr<GameObject>> objects_;
  std::vector<GameObject*> roots_;
  std::vector<Component*> components_;  // creation order; null once destroyed
  bool componentHoles_ = false;         // some entries of components_ are null
  std::vector<SlotKey> pendingStarts_;
  std::vector<ObjectRef> markedObjects_;
  std::vector<Ref<Component>> markedComponents_;
  std::vector<DelayedDestroy> delayed_;
  std::vector<SystemEntry> systems_;
  RoutineRunner routines_;
  std::unique_ptr<InvokeScheduler> invokes_;
  EngineContext* context_;
  Scene* previous_ = nullptr;
};

}  // namespace engine
