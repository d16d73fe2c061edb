#pragma once

#include <string>

#include "engine/data/AssetRef.h"
#include "engine/data/Template.h"

// One pooled effect: the template copied, how many copies wait from the start, and how long a copy
// stays out before it comes back by itself. A designer data asset.
struct PrefabInstance {
  int poolSize = 0;
  float lifeTime = 1.0f;
  engine::AssetRef<engine::Template> prefab;
  std::string prefabID;

  int PoolSize() const { return poolSize; }
  float LifeTime() const { return lifeTime; }
  const engine::Template* Prefab() const { return prefab.Get(); }
  const std::string& PrefabID() const { return prefabID; }
};
