/*
 * Runs a bonus room from spawning its level to leaving for the next scene. The level is created
 * first, then an intro holds input off until its panel is gone. RequestEndLevel pays out the
 * coins, counts the level and hands over to a win panel, whose end loads the game room. The menu
 * and next-level actions leave directly, and their flag stops a later end request.
 */
#include "gameplay/bonus/BonusGameController.h"

#include "core/GameActions.h"
#include "core/audio/AudioController.h"
#include "core/boot/LoadingCanvasController.h"
#include "core/save/PlayerCurrency.h"
#include "core/save/UserPreferences.h"
#include "engine/data/Resources.h"
#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "gameplay/player/RocketBehaviour.h"

namespace {
constexpr const char* GAME_ROOM_SCENE = "GameRoom";
constexpr const char* MAIN_MENU_SCENE = "MainMenu";
}  // namespace

void BonusGameController::OnCreate() {
  GameActions::OnBackToMenu.Register(Observable::Callback<>::Of(this, &BonusGameController::OnBackToMenu));
  GameActions::OnPlayNext.Register(Observable::Callback<>::Of(this, &BonusGameController::OnNextLevel));
  if (auto library = engine::Resources::LoadData<BonusLevelsLibrary>(bonusLevelsLibraryPath))
    bonusLevelsLibrary = *library;
  else
    engine::Log::Error("BonusGameController: no bonus levels library at \"" + bonusLevelsLibraryPath + "\"");
  // An empty name means there is no level to spawn, which is also how a library without levels can
  // pass through here.
  if (const std::string level = bonusLevelsLibrary.GetLevelToSpawn(); !level.empty())
    engine::Instantiate(level);
  RocketBehaviour::DESTROY_ROCKETS = false;
}

void BonusGameController::OnDestroyed() {
  GameActions::OnBackToMenu.Unregister(Observable::Callback<>::Of(this, &BonusGameController::OnBackToMenu));
  GameActions::OnPlayNext.Unregister(Observable::Callback<>::Of(this, &BonusGameController::OnNextLevel));
}

void BonusGameController::OnFirstFrame() {
  engine::GameObject* panel = nullptr;
  if (const engine::Template* intro = levelInfoPanelPrefab.Get()) panel = engine::Instantiate(*intro);
  StartRoutine(Intro(panel));
}

// Input stays off while the intro panel plays; it destroys itself after its animation.
engine::Routine BonusGameController::Intro(engine::ObjectRef panel) {
  GameActions::OnInputEnableChanged.Rise(false);
  // Without an intro template the panel is null, so the wait ends and input comes back on.
  co_await engine::WaitWhile([panel] { return panel.Get() != nullptr; });
  GameActions::OnInputEnableChanged.Rise(true);
}

void BonusGameController::RequestEndLevel() {
  // The end can be requested more than once. The flag set below lets only the first request pay
  // coins and count the level, and none gets through once the room is being left.
  if (isGameExiting || specialPanelVisible) return;
  specialPanelVisible = true;
  GameActions::OnInputEnableChanged.Rise(false);
  if (const CoinsCounter* counter = coinsCounter.Get()) PlayerCurrency::AddMoney(counter->CoinsCount());
  if (UserPreferences* preferences = UserPreferences::Instance()) {
    preferences->playerData.levelsCompleted = AddSaturating(preferences->playerData.levelsCompleted, 1);
    // Saved before the win panel shows, so the completed level is kept even if the player quits
    // while it is up.
    preferences->Save();
  }
  StartRoutine(ShowWinPanel(this));
}

// Takes a reference to the room in place of using this, because the room may be destroyed during
// the delay.
engine::Routine BonusGameController::ShowWinPanel(engine::Ref<BonusGameController> self) {
  co_await engine::WaitSeconds(WIN_PANEL_DELAY);
  engine::ObjectRef panel;
  // Looked up only after the wait. If the room or its template is gone, panel stays empty, the
  // next wait ends and the scene loads without a panel.
  if (BonusGameController* room = self.Get())
    if (const engine::Template* win = room->winPanelPrefab.Get()) panel = engine::Instantiate(*win);
  co_await engine::WaitWhile([panel] { return panel.Get() != nullptr; });
  LoadingCanvasController::LoadScene(GAME_ROOM_SCENE);
}

void BonusGameController::OnBackToMenu() {
  // Set before the load, so a level that ends while the scene is changing no longer gives a
  // reward.
  isGameExiting = true;
  GameActions::OnInputEnableChanged.Rise(false);
  if (AudioController* audio = AudioController::Instance()) audio->PlayButtonSound();
  LoadingCanvasController::LoadScene(MAIN_MENU_SCENE);
}

void BonusGameController::OnNextLevel() {
  isGameExiting = true;
  LoadingCanvasController::LoadScene(GAME_ROOM_SCENE);
}
