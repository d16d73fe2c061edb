#pragma once

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <mutex>
#include <string>

#include "engine/EngineContext.h"
#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

// Base of the scene-object services: the one component of type T is found among the scene objects or
// made on a kept object of its own at first use. Once the registered instance is destroyed, look-ups
// give nothing for the rest of the run.
template <class T>
class Singleton : public engine::Component {
 public:
  // The living instance, never made and never a warning: for letting go of it (at quit it is gone).
  static T* Existing() { return Registered().quitting ? nullptr : Registered().instance.Get(); }

  static T* Instance() {
    if (Registered().quitting) {
      engine::Log::Warning("[Singleton] Instance '" + TypeName() +
                           "' already destroyed on application quit. Won't create again - returning null.");
      return nullptr;
    }
    std::lock_guard guard(_lock);
    if (T* existing = Registered().instance.Get()) return existing;

    engine::Scene* scene = engine::Scene::Current();
    if (!scene) {
      engine::Log::Error("[Singleton] No scene to hold an instance of " + TypeName());
      return nullptr;
    }
    const auto found = scene->FindObjectsOfType<T>();
    if (found.empty()) return Create(*scene);

    Registered().instance = found.front();
    if (found.size() > 1)
      engine::Log::Error(
          "[Singleton] Something went really wrong  - there should never be more than 1 singleton! Reopening "
          "the "
          "scene might fix it.");
    else
      engine::Log::Info("[Singleton] Using instance already created: " + found.front()->Object().Name());
    return found.front();
  }

  // The type's full name with its namespace, as "Skins.SkinsManager".
  static std::string TypeName() {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(typeid(T).name(), nullptr, nullptr, &status), std::free);
    std::string name = status == 0 && demangled ? demangled.get() : typeid(T).name();
    for (std::size_t at = name.find("::"); at != std::string::npos; at = name.find("::", at + 1))
      name.replace(at, 2, ".");
    return name;
  }

  void OnDestroyed() override {
    // A stray second copy going away must not end the registered one's service.
    Registration& r = Registered();
    if (r.instance.Key() == engine::Ref<T>(static_cast<T*>(this)).Key()) r.quitting = true;
  }

 private:
  static T* Create(engine::Scene& scene) {
    engine::GameObject* object = scene.CreateObject("(singleton) " + TypeName());
    T* created = object->AddComponent<T>();
    Registered().instance = created;
    scene.DontDestroyOnLoad(object);
    engine::Log::Info("[Singleton] An instance of " + TypeName() + " is needed in the scene, so '" +
                      object->Name() + " (GameObject)' was created with DontDestroyOnLoad.");
    return created;
  }

  // Kept with the engine's other tables, so a fresh run starts with no instance and no quitting flag.
  struct Registration {
    engine::Ref<T> instance;
    bool quitting = false;
  };
  static Registration& Registered() { return engine::EngineContext::Current().Table<Registration>(); }

  static inline std::recursive_mutex _lock;
};
