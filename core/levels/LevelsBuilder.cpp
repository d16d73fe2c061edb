/*
 * Creates a level's template in the scene after asking the mode's catalogue for its path.
 */
#include "core/levels/LevelsBuilder.h"

#include "core/levels/GameModeDataManager.h"
#include "engine/data/Template.h"
#include "engine/platform/Log.h"

engine::GameObject* LevelsBuilder::SpawnLevel(GameMode mode, const LevelData& levelData) {
  GameModeDataManager* manager = GameModeDataManager::Instance();
  const IGameModeData* catalogue = manager ? manager->GetGameModeData(mode) : nullptr;
  if (!catalogue) {
    engine::Log::Error("no catalogue of the mode " + GameModeName(mode) + " to build a level from");
    return nullptr;
  }
  // The catalogue picks the path because an endless mode may reuse a template under another name.
  return engine::Instantiate(catalogue->GetLevelPath(levelData));
}
