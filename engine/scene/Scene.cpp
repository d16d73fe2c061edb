/*
 * Owns the game objects and takes their components through creation, per-frame notices and
 * teardown. RefreshComponent matches OnCreate, OnActivate and OnDeactivate to the current state,
 * and RunPendingStarts must give OnFirstFrame before a component can tick. Destroy only marks and
 * queues; FlushDestroyed later does the teardown in rounds, while DestroyNow does it at once.
 * Since callbacks may add or remove things, phases loop by index, and a destroyed component leaves
 * a null in components_ until the flush closes the gaps.
 */
#include "engine/scene/Scene.h"

#include <algorithm>
#include <exception>

#include "engine/EngineContext.h"
#include "engine/platform/Log.h"
#include "engine/platform/Time.h"
#include "engine/scene/InvokeScheduler.h"
#include "engine/scene/SlotTables.h"

namespace engine {
namespace {

struct CurrentScene {
  Scene* scene = nullptr;
};

// Returns a reference to the stored pointer, so the constructor and destructor can replace it as
// well as read it.
Scene*& CurrentSlot(EngineContext& context) {
  return context.Table<CurrentScene>().scene;
}

// One failing component must not stop the frame for the others.
template <class F>
void Guarded(Component& c, const char* what, F&& f) {
  // Only exceptions derived from std::exception are caught. The component must still exist after a
  // throw, because the message reads its object's name.
  try {
    f();
  } catch (const std::exception& e) {
    Log::Error(std::string(what) + " of \"" + c.Object().Name() + "\" threw: " + e.what());
  }
}

// Bounds the rounds when teardown callbacks keep marking more; whatever is still queued after the
// last round waits for the next flush.
constexpr int MAX_DESTROY_ROUNDS = 16;

}  // namespace

Scene::Scene() : invokes_(std::make_unique<InvokeScheduler>()), context_(&EngineContext::Current()) {
  // Live scenes stack: with A current, making B saves A here, and destroying B makes A current
  // again.
  previous_ = CurrentSlot(*context_);
  CurrentSlot(*context_) = this;
}

Scene::~Scene() {
  // Routines go first, since their coroutines may hold pointers to the objects freed below.
  // Systems go after the objects because teardown still calls them.
  routines_.StopAll();
  // A copy, because detaching each root edits roots_.
  std::vector<GameObject*> roots = roots_;
  for (GameObject* root : roots) MarkTree(*root);
  TearDownObjects(roots);
  objects_.clear();
  systems_.clear();
  if (CurrentSlot(*context_) == this) CurrentSlot(*context_) = previous_;
}

Scene* Scene::Current() {
  return CurrentSlot(EngineContext::Current());
}

GameObject* Scene::MakeObject(std::string name, GameObject* parent, bool born) {
  auto object = std::unique_ptr<GameObject>(new GameObject(*this, std::move(name)));
  GameObject* o = object.get();
  // Remembers the position in objects_, so FreeObject can remove the object without a search.
  o->storeIndex_ = objects_.size();
  objects_.push_back(std::move(object));
  o->parent_ = parent;
  if (parent) {
    parent->children_.push_back(o);
    // A child made under a marked parent shares its fate, and finds skip it at once.
    if (parent->destroying_) o->destroying_ = true;
  } else {
    roots_.push_back(o);
  }
  o->UpdateActiveInHierarchy();
  // An object made under an unborn parent also waits, until FinishCreation reaches it through the
  // root.
  o->born_ = born && (!parent || parent->born_);
  return o;
}

GameObject* Scene::CreateObject(std::string name, GameObject* parent) {
  return MakeObject(std::move(name), parent, true);
}

GameObject* Scene::CreateObjectDeferred(std::string name, GameObject* parent) {
  return MakeObject(std::move(name), parent, false);
}

void Scene::FinishCreation(GameObject* root) {
  if (!root) return;
  // The whole tree is born before the first OnCreate, so a callback that changes something deeper
  // in the tree is not turned away by the born_ test in RefreshComponent.
  Birth(*root);
  RefreshTree(*root);
}

void Scene::Birth(GameObject& o) {
  o.born_ = true;
  for (GameObject* child : o.children_) Birth(*child);
}

void Scene::RegisterComponent(Component* c) {
  c->sceneIndex_ = components_.size();
  components_.push_back(c);
}

void Scene::RefreshComponent(Component& c) {
  GameObject& o = *c.owner_;
  if (!o.born_ || c.removed_) return;
  if (o.activeInHierarchy_ && !c.created_) {
    // Set before the call, so a refresh from inside OnCreate cannot create the component twice.
    c.created_ = true;
    // A key rather than a pointer, since the component may be gone before its start comes up.
    pendingStarts_.push_back(c.key_);
    Guarded(c, "OnCreate", [&] { c.OnCreate(); });
  }
  // OnCreate may have switched things off again: read the state afresh.
  const bool active = o.activeInHierarchy_ && c.enabled_ && !c.removed_;
  // notifiedActive_ keeps the two notices in alternating pairs. If OnCreate disables the
  // component, active is false and nothing was notified, so neither is sent.
  if (active && !c.notifiedActive_) {
    c.notifiedActive_ = true;
    Guarded(c, "OnActivate", [&] { c.OnActivate(); });
  } else if (!active && c.notifiedActive_) {
    c.notifiedActive_ = false;
    Guarded(c, "OnDeactivate", [&] { c.OnDeactivate(); });
  }
}

void Scene::RefreshTree(GameObject& o) {
  for (std::size_t i = 0; i < o.components_.size(); ++i) RefreshComponent(*o.components_[i]);
  if (!o.activeInHierarchy_) routines_.StopAllOn(&o);
  // A copy, because notices may add or move children during the loop.
  std::vector<GameObject*> children = o.children_;
  for (GameObject* child : children) RefreshTree(*child);
}

void Scene::Destroy(GameObject* object, float delay) {
  if (!object || object->destroying_) return;
  if (delay > 0.0f) {
    // The object stays unmarked until the delay runs out, so finds still return it and an earlier
    // Destroy can still take it.
    delayed_.push_back({true, object->key_, Time::Now() + delay});
    return;
  }
  // The whole subtree is marked at once, but only its top is queued; teardown collects the rest.
  MarkTree(*object);
  markedObjects_.push_back(object->Handle());
}

void Scene::Destroy(Component* component, float delay) {
  if (!component || component->destroying_) return;
  if (delay > 0.0f) {
    delayed_.push_back({false, component->key_, Time::Now() + delay});
    return;
  }
  component->destroying_ = true;
  markedComponents_.push_back(Ref<Component>(component));
}

void Scene::DestroyNow(GameObject* object) {
  if (!object) return;
  // An object already marked by Destroy is accepted too; FlushDestroyed skips queued references
  // that no longer resolve.
  MarkTree(*object);
  TearDownObjects({object});
}

void Scene::DontDestroyOnLoad(GameObject* object) {
  // The flag is kept on the root, so the whole tree around the object survives an unload.
  if (object) object->Root()->kept_ = true;
}

void Scene::MarkTree(GameObject& o) {
  o.destroying_ = true;
  // Marking the components makes a later Destroy of one of them a no-op.
  for (auto& c : o.components_) c->destroying_ = true;
  for (GameObject* child : o.children_) MarkTree(*child);
}

void Scene::DetachFromParent(GameObject& o) {
  auto& list = o.parent_ ? o.parent_->children_ : roots_;
  auto it = std::find(list.begin(), list.end(), &o);
  if (it != list.end()) list.erase(it);
  o.parent_ = nullptr;
}

namespace {
void CollectTree(GameObject& o, std::vector<GameObject*>& out) {
  out.push_back(&o);
  for (GameObject* child : o.Children()) CollectTree(*child, out);
}
}  // namespace

// Routines killed, tweens dropped, OnDeactivate then OnDestroyed through the subtrees, then the engine's
// own teardown (bodies, joints), then the objects are freed.
void Scene::TearDownObjects(const std::vector<GameObject*>& roots) {
  std::vector<GameObject*> all;
  for (GameObject* root : roots) {
    // Skips a root already collected, either listed twice or lying under an earlier root.
    if (std::find(all.begin(), all.end(), root) == all.end()) CollectTree(*root, all);
  }
  for (GameObject* o : all) {
    routines_.StopAllOn(o);
    for (auto& c : o->components_) {
      routines_.StopAllOf(c.get());
      invokes_->Cancel(c.get(), {});
    }
    // Systems hear of the object while its components are all still in place.
    ForEachSystem([o](SceneSystem& s) { s.OnObjectDestroying(*o); });
  }
  for (GameObject* o : all) {
    for (std::size_t i = 0; i < o->components_.size(); ++i) {
      Component& c = *o->components_[i];
      if (c.notifiedActive_) {
        c.notifiedActive_ = false;
        Guarded(c, "OnDeactivate", [&] { c.OnDeactivate(); });
      }
      if (c.created_) Guarded(c, "OnDestroyed", [&] { c.OnDestroyed(); });
    }
  }
  // A separate pass, so each OnDestroyed in the doomed set runs before any component there counts
  // as removed.
  for (GameObject* o : all)
    for (std::size_t i = 0; i < o->components_.size(); ++i) {
      Component& c = *o->components_[i];
      c.removed_ = true;
      Guarded(c, "OnRemoved", [&] { c.OnRemoved(); });
    }
  // Done after the callbacks, which can therefore still walk up to the parent.
  for (GameObject* root : roots) DetachFromParent(*root);
  // CollectTree lists parents before children, so the reverse order frees children first.
  for (auto it = all.rbegin(); it != all.rend(); ++it) FreeObject(**it);
}

void Scene::TearDownComponent(Component& c) {
  routines_.StopAllOf(&c);
  invokes_->Cancel(&c, {});
  if (c.notifiedActive_) {
    c.notifiedActive_ = false;
    Guarded(c, "OnDeactivate", [&] { c.OnDeactivate(); });
  }
  if (c.created_) Guarded(c, "OnDestroyed", [&] { c.OnDestroyed(); });
  c.removed_ = true;
  Guarded(c, "OnRemoved", [&] { c.OnRemoved(); });
  // Nulled rather than erased, so that the other sceneIndex_ values and any phase looping over the
  // list stay correct.
  components_[c.sceneIndex_] = nullptr;
  componentHoles_ = true;
  detail::UnregisterComponent(c.key_);
  auto& list = c.owner_->components_;
  auto it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == &c; });
  if (it != list.end()) list.erase(it);  // frees the component and its slot via the destructor below
}

void Scene::FreeObject(GameObject& o) {
  for (auto& c : o.components_) components_[c->sceneIndex_] = nullptr;
  componentHoles_ = componentHoles_ || !o.components_.empty();
  std::size_t index = o.storeIndex_;
  if (index >= objects_.size() || objects_[index].get() != &o) return;
  std::unique_ptr<GameObject> doomed = std::move(objects_[index]);
  // The last object fills the gap: with five objects, freeing index 1 moves index 4 there and
  // updates its storeIndex_. The order of objects_ is therefore not creation order.
  if (index + 1 != objects_.size()) {
    objects_[index] = std::move(objects_.back());
    objects_[index]->storeIndex_ = index;
  }
  objects_.pop_back();
}

void Scene::FlushDestroyed() {
  // Destroy without a delay never appends to delayed_, so this loop's iterators hold.
  for (auto& d : delayed_) {
    if (Time::Now() < d.dueTime) continue;
    if (d.isObject) {
      Destroy(detail::ResolveObject(d.key));
    } else {
      Destroy(detail::ResolveComponent(d.key));
    }
    // A negative time flags the entry as handled for the erase below.
    d.dueTime = -1.0;
  }
  std::erase_if(delayed_, [](const DelayedDestroy& d) { return d.dueTime < 0.0; });

  for (int round = 0; round < MAX_DESTROY_ROUNDS; ++round) {
    if (markedObjects_.empty() && markedComponents_.empty()) break;
    // Taken into locals because teardown callbacks can mark more, which then form the next round.
    std::vector<ObjectRef> objects = std::move(markedObjects_);
    std::vector<Ref<Component>> components = std::move(markedComponents_);
    markedObjects_.clear();
    markedComponents_.clear();
    for (auto& ref : components) {
      Component* c = ref.Get();
      // A component whose whole object goes is torn down with it.
      if (c && !c->owner_->destroying_) TearDownComponent(*c);
    }
    std::vector<GameObject*> roots;
    for (auto& ref : objects)
      if (GameObject* o = ref.Get()) roots.push_back(o);
    // Drop marked objects whose ancestor is also going: the ancestor's teardown covers them.
    std::erase_if(roots, [&](GameObject* o) {
      return std::any_of(roots.begin(), roots.end(),
                         [&](GameObject* a) { return a != o && o->IsDescendantOf(a); });
    });
    if (!roots.empty()) TearDownObjects(roots);
  }
  // Most frames free nothing: the list is only closed up after something left it.
  if (!componentHoles_) return;
  componentHoles_ = false;
  std::erase(components_, nullptr);
  // Closing {A, null, C} to {A, C} changes C's index from 2 to 1, and later teardown relies on
  // that index.
  for (std::size_t i = 0; i < components_.size(); ++i) components_[i]->sceneIndex_ = i;
}

void Scene::UnloadSceneObjects() {
  ForEachSystem([](SceneSystem& s) { s.OnSceneUnloading(); });
  std::vector<GameObject*> roots = roots_;
  for (GameObject* root : roots)
    if (!root->kept_) Destroy(root);
  // Timers of vanished or unkept targets are dropped; those on kept objects run on into the next
  // scene.
  std::erase_if(delayed_, [](const DelayedDestroy& d) {
    if (d.isObject) {
      GameObject* o = detail::ResolveObject(d.key);
      return !o || !o->IsKept();
    }
    Component* c = detail::ResolveComponent(d.key);
    return !c || !c->Object().IsKept();
  });
  // Flushes here instead of leaving the marked objects to the end of the frame.
  FlushDestroyed();
}

void Scene::RunPendingStarts() {
  std::vector<SlotKey> waiting;
  // The size is read afresh, so components created by an OnFirstFrame can start in this same pass.
  for (std::size_t i = 0; i < pendingStarts_.size(); ++i) {
    Component* c = detail::ResolveComponent(pendingStarts_[i]);
    if (!c || c->started_ || c->removed_) continue;
    if (!c->IsActiveAndEnabled()) {
      // Inactive components keep their place in the list and are tried again on the next run.
      waiting.push_back(pendingStarts_[i]);
      continue;
    }
    c->started_ = true;
    Guarded(*c, "OnFirstFrame", [&] { c->OnFirstFrame(); });
  }
  pendingStarts_ = std::move(waiting);
}

template <class F>
void Scene::ForEachLiveComponent(F&& f) {
  const std::size_t count = components_.size();  // components added during the phase join the next one
  for (std::size_t i = 0; i < count; ++i) {
    Component* c = components_[i];
    // Tested just before each call, so a component disabled or removed earlier in the phase is
    // skipped.
    if (c && c->started_ && c->enabled_ && !c->removed_ && c->owner_->activeInHierarchy_) f(*c);
  }
}

void Scene::PhysicsTickAll() {
  ForEachLiveComponent([](Component& c) { Guarded(c, "PhysicsTick", [&] { c.PhysicsTick(); }); });
}

void Scene::TickAll() {
  ForEachLiveComponent([](Component& c) { Guarded(c, "Tick", [&] { c.Tick(); }); });
}

void Scene::LateTickAll() {
  ForEachLiveComponent([](Component& c) { Guarded(c, "LateTick", [&] { c.LateTick(); }); });
}

void Scene::BroadcastAppPause(bool paused) {
  const std::size_t count = components_.size();
  // Disabled and inactive components are told too, as long as they were created and not removed.
  for (std::size_t i = 0; i < count; ++i)
    if (Component* c = components_[i]; c && c->created_ && !c->removed_)
      Guarded(*c, "OnAppPause", [&] { c->OnAppPause(paused); });
}

void Scene::BroadcastFocus(bool focused) {
  const std::size_t count = components_.size();
  for (std::size_t i = 0; i < count; ++i)
    if (Component* c = components_[i]; c && c->created_ && !c->removed_)
      Guarded(*c, "OnFocusChange", [&] { c->OnFocusChange(focused); });
}

// Visits parents before children and returns true to stop the whole walk. A marked or excluded
// inactive object hides its entire subtree.
bool Scene::WalkTree(GameObject& o, bool includeInactive, const std::function<bool(GameObject&)>& visit) {
  if (o.destroying_) return false;
  if (!includeInactive && !o.activeInHierarchy_) return false;
  if (visit(o)) return true;
  for (GameObject* child : o.children_)
    if (WalkTree(*child, includeInactive, visit)) return true;
  return false;
}

void Scene::Walk(bool includeInactive, const std::function<bool(GameObject&)>& visit) const {
  for (GameObject* root : roots_)
    if (WalkTree(*root, includeInactive, visit)) return;
}

GameObject* Scene::Find(std::string_view name) const {
  GameObject* found = nullptr;
  Walk(false, [&](GameObject& o) {
    // Stops at the first match in hierarchy order, so duplicate names give the earliest one.
    if (o.Name() == name) found = &o;
    return found != nullptr;
  });
  return found;
}

GameObject* Scene::FindWithTag(std::string_view tag) const {
  GameObject* found = nullptr;
  Walk(false, [&](GameObject& o) {
    if (o.Tag() == tag) found = &o;
    return found != nullptr;
  });
  return found;
}

std::vector<GameObject*> Scene::FindObjectsWithTag(std::string_view tag) const {
  std::vector<GameObject*> out;
  Walk(false, [&](GameObject& o) {
    if (o.Tag() == tag) out.push_back(&o);
    // Returning false keeps the walk going, so all matches are gathered; inactive objects are left
    // out.
    return false;
  });
  return out;
}

}  // namespace engine
