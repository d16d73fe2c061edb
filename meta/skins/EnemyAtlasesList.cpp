/*
 * Finds a look by walking the entries in order. A match ends the search even if its atlas yields
 * nothing, so a later duplicate is not tried.
 */
#include "meta/skins/EnemyAtlasesList.h"

namespace Skins {

const SkinAtlas* EnemyAtlasesList::GetEnemySkinAtlas(EnemySkinType atlasType) const {
  for (const EnemyAtlas& entry : enemyAtlases)
    if (entry.enemyAtlasType == atlasType) return entry.skinAtlas.Get();
  return nullptr;
}

}  // namespace Skins
