#pragma once

#include <vector>

#include "core/levels/GameMode.h"
#include "core/levels/WorldData.h"
#include "core/room/WorldsVisuals.h"
#include "engine/data/AssetRef.h"
#include "engine/data/Template.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class RectTransform;
class Text;
}  // namespace engine
class GetTranslatedText;
class IGameModeData;
class UI_LevelTileContainer;

// One world of the level picker: its name and number over a pool of level slots that is reused when
// the section is given another world.
class UI_LevelSection : public engine::Component {
 public:
  engine::AssetRef<::WorldsVisuals> WorldsVisuals;
  WorldVisuals worldVisuals;
  GameMode modeData = GameMode::Non;
  WorldData worldData;
  engine::Ref<engine::RectTransform> rectTransform;
  std::vector<engine::Ref<UI_LevelTileContainer>> tilesPool;
  int activeTilesCount = 0;
  engine::AssetRef<engine::Template> levelButtonPrefab;
  engine::Ref<engine::RectTransform> buttonsHolder;
  engine::Ref<GetTranslatedText> sectionName;
  engine::Ref<engine::Text> worldIdText;

  void OnCreate() override;

  int worldId() const { return worldData.worldId; }
  float height() const;

  void Initialize(const WorldData& world, GameMode mode);
  void setSectionVisuals(GameMode sectionType);
  void PopulateSection();
  void CreatePool(int count);
  void DisableButtons();

 private:
  const IGameModeData* Catalogue() const;
};
