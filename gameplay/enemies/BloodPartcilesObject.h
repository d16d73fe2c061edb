#pragma once

#include <vector>

#include "engine/data/AssetRef.h"
#include "engine/data/Template.h"

// Designer data: the blood effects a wound may spray, shared by every body.
class BloodPartcilesObject {
 public:
  std::vector<engine::AssetRef<engine::Template>> partciles;

  // A uniformly random effect; nothing when the list is empty or the chosen one does not load.
  const engine::Template* GetRandomPrefab() const;
};
