#pragma once

#include "core/room/WorldsVisuals.h"
#include "engine/data/AssetRef.h"
#include "engine/data/Template.h"
#include "engine/scene/Component.h"

struct LevelData;
struct LevelProgress;
class UI_LevelTile;

// One pooled slot of a world section; its tile is made anew each time the slot shows a level.
class UI_LevelTileContainer : public engine::Component {
 public:
  engine::AssetRef<engine::Template> normalTile;
  engine::AssetRef<engine::Template> gateTile;

  UI_LevelTile* InitializeAsNormal(const LevelData& level, const LevelProgress& status,
                                   const WorldVisuals& visuals);
  UI_LevelTile* InitializeAsGate(const LevelData& level, const LevelProgress& status,
                                 const WorldVisuals& visuals);
  void KillChildren();

 private:
  UI_LevelTile* MakeTile(const engine::AssetRef<engine::Template>& prefab, const LevelData& level,
                         const LevelProgress& status, const WorldVisuals& visuals);
};
