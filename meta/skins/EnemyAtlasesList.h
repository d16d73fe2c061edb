#pragma once

#include <vector>

#include "engine/data/AssetRef.h"
#include "meta/skins/EnemySkin.h"
#include "meta/skins/SkinData.h"

namespace Skins {

struct EnemyAtlas {
  EnemySkinType enemyAtlasType = EnemySkinType::Default;
  engine::AssetRef<SkinAtlas> skinAtlas;
};

// One world's enemy looks, by look type.
struct EnemyAtlasesList {
  std::vector<EnemyAtlas> enemyAtlases;

  // The atlas of the first entry of that type; nothing when the list has none.
  const SkinAtlas* GetEnemySkinAtlas(EnemySkinType atlasType) const;
};

}  // namespace Skins
