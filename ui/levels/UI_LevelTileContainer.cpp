/*
 * Replaces the contents of a slot with a newly made tile for a given level. Both Initialize
 * methods go through MakeTile and differ only in the template they pass. MakeTile empties the
 * slot, makes the tile as its child, copies level and progress into the tile's fields and finally
 * lets it draw itself.
 */
#include "ui/levels/UI_LevelTileContainer.h"

#include <vector>

#include "core/levels/LevelData.h"
#include "core/levels/LevelProgress.h"
#include "core/save/Globals.h"
#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "ui/levels/UI_LevelTile.h"

UI_LevelTile* UI_LevelTileContainer::InitializeAsNormal(const LevelData& level, const LevelProgress& status,
                                                        const WorldVisuals& visuals) {
  return MakeTile(normalTile, level, status, visuals);
}

UI_LevelTile* UI_LevelTileContainer::InitializeAsGate(const LevelData& level, const LevelProgress& status,
                                                      const WorldVisuals& visuals) {
  return MakeTile(gateTile, level, status, visuals);
}

void UI_LevelTileContainer::KillChildren() {
  // Walks a copy of the child list, since destroying a child may change the list being walked.
  for (engine::GameObject* child : std::vector<engine::GameObject*>(Object().Children()))
    GetScene().Destroy(child);
}

UI_LevelTile* UI_LevelTileContainer::MakeTile(const engine::AssetRef<engine::Template>& prefab,
                                              const LevelData& level, const LevelProgress& status,
                                              const WorldVisuals& visuals) {
  // Runs before the template is checked, so a slot that can't make a tile ends up empty, not
  // showing its former level.
  KillChildren();
  const engine::Template* tileTemplate = prefab.Get();
  engine::GameObject* made = tileTemplate ? engine::Instantiate(*tileTemplate, &Object()) : nullptr;
  UI_LevelTile* tile = made ? made->GetComponent<UI_LevelTile>() : nullptr;
  if (!tile) {
    engine::Log::Error("\"" + Object().Name() + "\" has no level tile template to show level " +
                       std::to_string(level.absoluteLevelId));
    return nullptr;
  }
  const Globals* globals = Globals::Instance();
  tile->score = status.levelScore;
  tile->absoluteLevelId = level.absoluteLevelId;
  tile->levelId = level.levelId;
  tile->worldVisuals = visuals;
  // UnlockAll overrides the saved lock; without Globals the progress alone decides.
  tile->isLocked = status.isLocked && !(globals && globals->UnlockAll);
  // Must come last, because it draws from the fields set above.
  tile->InitializePanel();
  return tile;
}
