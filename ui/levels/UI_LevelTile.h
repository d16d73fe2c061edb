/*
 * Keeps a level button's state in public fields, which UI_LevelTileContainer fills directly before
 * calling InitializePanel; Initialize does both steps in one call.
 */
#pragma once

#include <memory>
#include <vector>

#include "core/room/WorldsVisuals.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Math.h"

namespace engine {
class Button;
class Image;
class RectTransform;
class Text;
class UiSprite;
}  // namespace engine

// One level's button in the picker: its number, its stars, or a lock.
class UI_LevelTile : public engine::Component {
 public:
  WorldVisuals worldVisuals;
  // The tile faces for scores 0 to 3.
  std::vector<std::shared_ptr<engine::UiSprite>> starsSprites;
  engine::Ref<engine::Image> NormalTile;
  engine::Ref<engine::Text> LevelNumber;
  engine::Ref<engine::RectTransform> LockedTile;
  engine::Ref<engine::Image> LockImage;
  engine::Color UnlockedColor = engine::Color::White();
  engine::Color BasicColor = engine::Color::White();
  engine::Color FullStarColor = engine::Color::White();
  int score = 0;
  // Starts locked, so a tile drawn before it is given a level can't be pressed.
  bool isLocked = true;
  engine::Ref<engine::Button> Btn;
  // This is the number shown on the tile and the id sent to the picker; levelId is used for
  // neither.
  int absoluteLevelId = 0;
  int levelId = 0;

  void OnCreate() override;

  void Initialize(int levelId, int absoluteLevelId, int score, bool isLocked, const WorldVisuals& visuals);
  void InitializePanel();
  void OnLevelPressed();

 private:
  void ShowLocked();
  void ShowUnlocked();
};
