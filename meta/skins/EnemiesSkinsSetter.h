#pragma once

#include "core/room/WorldsVisuals.h"
#include "engine/data/AssetRef.h"
#include "engine/scene/Component.h"
#include "meta/skins/EnemyAtlasesList.h"

namespace engine {
class GameObject;
}

namespace Skins {

// Dresses the level's enemies and their ragdolls in the looks of the world being played.
class EnemiesSkinsSetter : public engine::Component {
 public:
  engine::AssetRef<WorldsVisuals> worldsVisuals;
  int currentWorldId = 1;

  // The list of the last world asked for, kept across scenes so levels of one world load nothing.
  static int loadedAtlasWorldId;
  static engine::AssetRef<EnemyAtlasesList>& LoadedSkinAtlas();

  void OnEnemySpawn(engine::GameObject& enemy);
  void SetEnemySkin(EnemySkin& enemySkin, int worldId);
  const EnemyAtlasesList* GetEnemiesSkinAtlas(int worldId);
};

}  // namespace Skins
