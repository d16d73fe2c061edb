/*
 * Builds the level's HUD rows from a template and adapts them to the level. Creation instantiates
 * the rows and finds their components, which the two initialize methods then use, so those must
 * run afterwards. Each of them looks for a boss in the scene and hands it the matching row if
 * there is one. The button handlers play a sound and raise a game-wide action, leaving the restart
 * or exit to its listeners.
 */
#include "ui/hud/GameRoomUIController.h"

#include "core/GameActions.h"
#include "core/audio/AudioController.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "ui/hud/IBossBulletListUser.h"
#include "ui/hud/IBossHealthBarUser.h"

namespace {

void PlayButtonSound() {
  if (AudioController* audio = AudioController::Instance()) audio->PlayButtonSound();
}

}  // namespace

void GameRoomUIController::OnCreate() {
  if (showBulletsAndStatusList)
    if (const engine::Template* rows = BulletsAndStatusList.Get())
      bulletsAndStatusInstance = engine::Instantiate(*rows, &Object());
  // Must follow the instantiation, since the search runs inside the new instance; without one the
  // three row handles stay as they were.
  FindRows();
  if (engine::Button* restart = restartButton.Get()) StartRoutine(RestartDelay(restart->Object().Handle()));
}

void GameRoomUIController::FindRows() {
  engine::GameObject* rows = bulletsAndStatusInstance.Get();
  // Passing true to the searches below includes inactive children.
  if (!rows) return;
  bullets_ = rows->GetComponentInChildren<UI_BulletsList>(true);
  levelStatus_ = rows->GetComponentInChildren<UI_LevelStatusList>(true);
  bossHealth_ = rows->GetComponentInChildren<UI_BossHealth>(true);
}

// A restart cannot be pressed during the level's opening.
engine::Routine GameRoomUIController::RestartDelay(engine::ObjectRef button) {
  if (engine::GameObject* hidden = button.Get()) hidden->SetActive(false);
  co_await engine::WaitSeconds(RESTART_DELAY);
  // Looked up again because the button may have been destroyed during the wait.
  if (engine::GameObject* shown = button.Get()) shown->SetActive(true);
}

void GameRoomUIController::InitializeStatusBar(GameMode /*gameMode*/, int levelsInSequence, int levelNumber) {
  if (UI_LevelStatusList* dots = levelStatus_.Get()) {
    dots->Initialize(levelsInSequence);
    dots->SetLevelAsActive(levelNumber);
  }
  // The dots and the health bar exclude each other: without a boss the health bar is destroyed and
  // the dots stay, and with one it is the other way round.
  IBossHealthBarUser* boss = GetScene().FindObjectOfType<IBossHealthBarUser>();
  if (!boss) {
    if (UI_BossHealth* health = bossHealth_.Get()) GetScene().Destroy(&health->Object());
    return;
  }
  if (UI_LevelStatusList* dots = levelStatus_.Get()) GetScene().Destroy(&dots->Object());
  if (UI_BossHealth* health = bossHealth_.Get()) boss->SetHealthBar(*health);
}

void GameRoomUIController::InitializeBullets(GameMode gameMode) {
  // A boss takes precedence over the game mode, so its row stays visible even in Standard.
  if (IBossBulletListUser* boss = GetScene().FindObjectOfType<IBossBulletListUser>()) {
    if (UI_BulletsList* row = bullets_.Get()) boss->SetBulletList(*row);
    return;
  }
  // Switched off rather than destroyed: the row leaves the screen, but the game room still reads its
  // counts for the stars and the level's end.
  if (gameMode == GameMode::Standard)
    if (UI_BulletsList* row = bullets_.Get()) row->Object().SetActive(false);
}

void GameRoomUIController::OnRestart() {
  PlayButtonSound();
  GameActions::OnRestartLevel.Rise();
}

void GameRoomUIController::OnBackToMainMenu() {
  PlayButtonSound();
  GameActions::OnBackToMenu.Rise();
}
