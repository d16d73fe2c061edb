/*
 * Declares the controller that ties the HUD's buttons to the rows made from a template at
 * creation. It keeps handles to scene objects, so the getters can return null before the rows
 * exist or after they are destroyed, and callers must check.
 */
#pragma once

#include "core/levels/GameMode.h"
#include "engine/data/AssetRef.h"
#include "engine/data/Template.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Routine.h"
#include "engine/ui/Button.h"
#include "ui/hud/UI_BossHealth.h"
#include "ui/hud/UI_BulletsList.h"
#include "ui/hud/UI_LevelStatusList.h"

// The level's HUD canvas: the ammunition row, the stage dots or the boss's health, and the restart and
// exit buttons. The game room sets the rows up while it builds the level.
class GameRoomUIController : public engine::Component {
 public:
  // Seconds the restart button stays hidden after creation.
  static constexpr float RESTART_DELAY = 2.0f;

  // When false, no rows are instantiated and the initialize methods find none to set up.
  bool showBulletsAndStatusList = true;
  engine::AssetRef<engine::Template> BulletsAndStatusList;
  engine::Ref<engine::Button> exitButton;
  engine::Ref<engine::Button> restartButton;
  // Root of the instantiated rows, and the starting point for FindRows.
  engine::ObjectRef bulletsAndStatusInstance;

  void OnCreate() override;

  // Call after OnCreate, with the boss already in the scene if the level has one, because the
  // choice of row is made here once.
  void InitializeStatusBar(GameMode gameMode, int levelsInSequence, int levelNumber);
  void InitializeBullets(GameMode gameMode);
  void OnRestart();
  void OnBackToMainMenu();

  engine::Button* ExitButton() const { return exitButton.Get(); }
  void SetExitButton(engine::Button* button) { exitButton = button; }
  engine::Button* RestartButton() const { return restartButton.Get(); }
  // Replaces the handle only; the opening delay applies to the button that was set when OnCreate
  // ran.
  void SetRestartButton(engine::Button* button) { restartButton = button; }
  UI_BulletsList* Bullets() const { return bullets_.Get(); }
  void SetBullets(UI_BulletsList* list) { bullets_ = list; }
  UI_LevelStatusList* LevelStatus() const { return levelStatus_.Get(); }
  void SetLevelStatus(UI_LevelStatusList* list) { levelStatus_ = list; }
  UI_BossHealth* BossHealth() const { return bossHealth_.Get(); }
  void SetBossHealth(UI_BossHealth* health) { bossHealth_ = health; }

 private:
  void FindRows();
  // Takes a handle rather than a pointer because it outlives the call across the wait.
  engine::Routine RestartDelay(engine::ObjectRef button);

  engine::Ref<UI_BulletsList> bullets_;
  engine::Ref<UI_LevelStatusList> levelStatus_;
  engine::Ref<UI_BossHealth> bossHealth_;
};
