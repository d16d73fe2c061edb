#pragma once

#include "core/ClassWide.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Scene.h"

namespace QuorvelAdsManager {

// The shared managers: the stored one while it lives, else the first found in the loaded scene, else a new
// object of that name that survives scene changes.
template <class T>
T* FindOrCreateInstance(const ClassWide<engine::Ref<T>>& stored, const char* objectName) {
  T* current = stored.Get().Get();
  if (current && !current->IsDestroying()) return current;
  engine::Scene* scene = engine::Scene::Current();
  if (!scene) return nullptr;
  current = scene->FindObjectOfType<T>();
  if (!current) {
    engine::GameObject* object = scene->CreateObject(objectName);
    current = object->AddComponent<T>();
    scene->DontDestroyOnLoad(object);
  }
  stored.Get() = engine::Ref<T>(current);
  return current;
}

}  // namespace QuorvelAdsManager
