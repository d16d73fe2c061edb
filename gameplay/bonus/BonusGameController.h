#pragma once

#include <string>

#include "engine/data/AssetRef.h"
#include "engine/data/Template.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "gameplay/bonus/BonusLevelsLibrary.h"
#include "ui/hud/CoinsCounter.h"

// The scene controller of a bonus room: builds its one bonus level, pays the coins collected when the
// room ends and goes back to the level scene after the win panel.
class BonusGameController : public engine::Component {
 public:
  static constexpr float WIN_PANEL_DELAY = 2.0f;

  engine::Ref<CoinsCounter> coinsCounter;
  engine::AssetRef<engine::Template> levelInfoPanelPrefab;
  std::string bonusLevelsLibraryPath;
  BonusLevelsLibrary bonusLevelsLibrary;
  engine::ObjectRef mainCamera;
  engine::AssetRef<engine::Template> winPanelPrefab;
  bool isGameExiting = false;
  bool specialPanelVisible = false;

  bool ActionsAllowed() const { return !isGameExiting && !specialPanelVisible; }
  bool GetGameModeBulletsExisting() const { return false; }
  void ControlBackgroundMusic() {}

  void OnCreate() override;
  void OnFirstFrame() override;
  void OnDestroyed() override;

  void RequestEndLevel();
  void OnBackToMenu();
  void OnNextLevel();

 private:
  // Members, not class functions: clang 14 with UBSan cannot assemble a static member coroutine.
  engine::Routine Intro(engine::ObjectRef panel);
  engine::Routine ShowWinPanel(engine::Ref<BonusGameController> self);
};
