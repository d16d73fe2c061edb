#pragma once

#include <deque>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/room/PrefabInstance.h"
#include "engine/data/AssetRef.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

// The level's pool of effect copies by text id: hits and blood appear at every bullet hit, so copies
// are made up front and reused first in, first out; a burst larger than the pool adds one copy per
// missing object and the pool never shrinks.
class PrefabsFactory : public engine::Component {
 public:
  std::vector<engine::AssetRef<PrefabInstance>> prefabs;

  void OnCreate() override;

  // An active copy, still a child of the factory where it was last left; nothing for an unknown id.
  engine::GameObject* GetPrefab(std::string_view prefabID);
  void ReturnObject(const std::string& prefabID, engine::GameObject& gameObject);
  // A new inactive copy waiting under the factory, or nothing when the entry's template is missing.
  engine::GameObject* CreatePrefabItem(const PrefabInstance& entry);
  void SpawnNewPrefab(std::string_view prefabID);

 private:
  using Queue = std::deque<engine::ObjectRef>;
  Queue* FindQueue(std::string_view prefabID);

  std::map<std::string, Queue, std::less<>> prefabsDictionary;
};
