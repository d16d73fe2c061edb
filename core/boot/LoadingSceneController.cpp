/*
 * Runs the boot as one routine: a wait, the singletons, the player record, the run count and then
 * consent. The answer to consent comes back through OnConsentSettled, which starts the ads adapter
 * and enters ContinueInit, where the next scene is chosen. The run count must be raised after the
 * record is loaded and before ContinueInit reads it to recognise a first run. Service hooks are
 * optional, and an unset one is passed over.
 */
#include "core/boot/LoadingSceneController.h"

#include "core/audio/AudioController.h"

#include "core/boot/LoadingCanvasController.h"
#include "core/levels/GameModeDataManager.h"
#include "core/levels/GameProgress.h"
#include "core/levels/GameplayeHelper.h"
#include "core/save/Globals.h"
#include "core/save/UserPreferences.h"
#include "core/text/LanguageController.h"
#include "engine/platform/Log.h"

void LoadingSceneController::OnCreate() {
  // Made before the audio hub, which comes later in the boot scene, so the holder's first frame reads
  // the record file before the hub's first frame applies the player's volumes.
  UserPreferences::Instance();
}

void LoadingSceneController::OnFirstFrame() {
  StartRoutine(Boot());
}

engine::Routine LoadingSceneController::Boot() {
  if (services->startGameAnalytics) services->startGameAnalytics();
  // Holds a new record until its own first frame, before the wait ends, reads the file.
  UserPreferences* preferences = UserPreferences::Instance();
  co_await engine::WaitSeconds(FIRST_WAIT_SECONDS);
  InitSingletons();
  if (preferences) {
    const engine::RoutineHandle initialization =
        preferences->StartRoutine(preferences->InitializePlayerData());
    // The loading routine may already have finished by the time StartRoutine returns, and then
    // there is nothing to join.
    if (preferences->IsRoutineRunning(initialization)) co_await engine::Join(initialization);
  }
  IncrementGamesRuns();
  // The answer may come long after this routine has ended, so the callback holds a handle instead
  // of a bare pointer and does nothing if the controller is gone.
  const engine::Ref<LoadingSceneController> self(this);
  auto continuation = [self] {
    if (LoadingSceneController* boot = self.Get()) boot->OnConsentSettled();
  };
  if (services->handleConsent) {
    services->handleConsent(continuation);
  } else {
    continuation();
  }
}

void LoadingSceneController::InitSingletons() {
  Globals::Instance();
  LanguageController::Instance();
  if (services->createSkinsManager) services->createSkinsManager();
  GameModeDataManager::Instance();
  GameProgress::Instance();
}

void LoadingSceneController::IncrementGamesRuns() {
  UserPreferences* preferences = UserPreferences::Instance();
  if (!preferences) return;
  preferences->playerData.gameRuns = AddSaturating(preferences->playerData.gameRuns, 1);
  // Saved before consent is asked, so a run that ends at that point still counts and the next one
  // is not taken for the first.
  preferences->Save();
}

void LoadingSceneController::OnConsentSettled() {
  if (services->initializeAdsAdapter) services->initializeAdsAdapter();
  ContinueInit();
}

void LoadingSceneController::ContinueInit() {
  // True means that a level is already being started, so no other scene may be requested after it.
  if (services->startRequestedLevel && services->startRequestedLevel()) return;
  UserPreferences* preferences = UserPreferences::Instance();
  // The count was raised earlier in this boot, so a first run shows as 1: a stored 0 has become 1,
  // while a stored 4 has become 5 and leads to the menu.
  if (!preferences || preferences->playerData.gameRuns != 1) {
    LoadingCanvasController::LoadScene(MAIN_MENU_SCENE);
    return;
  }
  if (AudioController* audio = AudioController::Instance()) {
    audio->TransitionToMenuSnapshoot();
    audio->PlayBackgroungMusic();
  }
  GameProgress* progress = GameProgress::Instance();
  GameModeProgress* standard = progress ? progress->GetProgress(GameMode::Standard) : nullptr;
  // The level's data is set up before the game room is loaded. Missing progress and a failed
  // set-up both leave this empty and lead to the menu.
  const auto level = standard ? GameplayeHelper::InitializeGameData(
                                    GameMode::Standard, standard->LastUnlockedLevel().absoluteLevelId)
                              : std::nullopt;
  if (!level) {
    engine::Log::Error("No Standard level to start the first run with: opening the menu");
    LoadingCanvasController::LoadScene(MAIN_MENU_SCENE);
    return;
  }
  LoadingCanvasController::LoadScene(GAME_ROOM_SCENE);
}

engine::Routine LoadingSceneController::WaitForConsentWindow() {
  const engine::Ref<UserPreferences> preferences(UserPreferences::Instance());
  // A vanished preferences holder ends the wait as well, since its flag could no longer turn true.
  co_await engine::WaitUntil([preferences] {
    const UserPreferences* holder = preferences.Get();
    return !holder || holder->playerData.RODOAccepted;
  });
  ContinueInit();
}
