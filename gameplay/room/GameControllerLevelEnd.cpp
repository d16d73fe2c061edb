// The second half of the game room's controller: the win, the losses and the ways out of a level.
#include <algorithm>
#include <cmath>

#include "core/GameActions.h"
#include "core/audio/AudioController.h"
#include "core/boot/LoadingCanvasController.h"
#include "core/boot/LoadingSceneController.h"
#include "core/levels/GameModeDataManager.h"
#include "core/levels/GameProgress.h"
#include "core/levels/GameplayeHelper.h"
#include "core/save/Globals.h"
#include "core/save/PlayerCurrency.h"
#include "core/save/UserPreferences.h"
#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "gameplay/room/GameController.h"
#include "meta/gym/GymActions.h"
#include "services/ads/AdsController.h"
#include "ui/chests/SkinsShop.h"
#include "ui/discount/UI_AdsDiscountPanel.h"
#include "ui/panels/UI_LosePanel.h"

namespace {

// The controller may be missing, in which case the room goes on without touching the sound.
void MuteInGameSounds() {
  if (AudioController* audio = AudioController::Instance()) audio->MuteInGameSounds(true);
}

void PlayButtonSound() {
  if (AudioController* audio = AudioController::Instance()) audio->PlayButtonSound();
}

void RaiseLevelUnfinished() {
  if (GameActions::OnLevelUnfinished.HasListeners()) GameActions::OnLevelUnfinished.Invoke();
}

}  // namespace

// Turned away once the level is being left or another ending has begun. The flag goes up before
// the routine starts, so no loss can cut in during its opening wait.
void GameController::WinGame() {
  if (isGameExiting || specialPanelVisible) return;
  specialPanelVisible = true;
  RaiseInputEnabled(false);
  GymActions::Raise(GymActions::NextLevel);
  StartRoutine(WinSequence());
}

// Stores kills, stars and coins before the wait, then either moves on to the next level or, at the
// end of a world, pays out the banked coins and shows the win panel.
engine::Routine GameController::WinSequence() {
  const GameMode mode = gameData.Mode();
  const int levelId = CurrentLevelID();
  // The losses zero currentLevelKills without this step, so a failed try adds nothing to the
  // mode's total.
  AddKillsToGameMode(mode, currentLevelKills);
  currentLevelKills = 0;

  GameProgress* progress = GameProgress::Instance();
  GameModeProgress* modeProgress = progress ? progress->GetProgress(mode) : nullptr;
  // Read before SetProgress below stores the new score, because the coins are worked out from the
  // old and the new stars together.
  const int oldStars = modeProgress ? modeProgress->GetLevelStatus(levelId).levelScore : 0;
  const IGameModeData* catalogue = Catalogue();
  // Without a catalogue there is no telling what follows, so the level counts as the last one and
  // the win ends on the panel.
  const bool lastOfWorld = !catalogue || catalogue->IsLastWorldLevel(levelId);
  const int bulletsLeft = BulletsLeft();
  // Each spare bullet is a star within 1 to 3: 0 left still gives 1 star, 2 give 2, and 5 give 3.
  const int stars = std::clamp(bulletsLeft, 1, 3);

  if (progress) progress->SetProgress(mode, levelId, stars);
  // Banked and saved with the progress: the progress file already holds the stars, so a run that ends
  // during the wait below would otherwise never pay these coins.
  PlayerData* record = Record();
  if (record) record->moneyStorage.AddMoney(mode, GameplayeHelper::GetWonMoney(oldStars, stars));
  SaveRecord();
  Reports().LevelFinished();

  co_await engine::WaitSeconds(WIN_PANEL_DELAY);

  MuteInGameSounds();
  Reports().StageFinish("win", 100);
  // OnNextLevel returns here after asking for the scene load, so the save and the event at the end
  // still run on this path.
  if (!lastOfWorld) {
    OnNextLevel();
  } else {
    // Fetched again after the wait instead of relying on the pointer taken before it.
    record = Record();
    int coins = 0;
    if (record) {
      record->levelsCompleted = AddSaturating(record->levelsCompleted, 1);
      // Takes the coins banked for this mode, including those added above, so they can move to the
      // player's currency below.
      coins = record->moneyStorage.ConsumeMoney(mode);
    }
    // Read before ResetKillsInGameMode further down, since the win panel shows the total for the
    // whole run of levels.
    const int skulls = GetKillsFromGameMode(mode);
    PlayerCurrency::AddMoney(coins);
    if (SkinsShop::SkinsShop::CanBeShown()) {
      // The chests may stay open until the run ends: the paid world is on disk before they come.
      SaveRecord();
      if (const engine::Template* chests = skinShopPrefab.Get()) {
        const engine::ObjectRef panel = engine::Instantiate(*chests);
        // The routine stands still until the chest panel is gone; the win panel and the closing
        // event come after that.
        co_await engine::WaitWhile([panel] { return static_cast<bool>(panel); });
      }
    }
    // The panel's callback holds a Ref and not a bare pointer, so it does nothing if the
    // controller has gone by the time it is called.
    if (EndPanelsFactory* factory = endPanelsFactory.Get())
      factory->CreateWinPanel(CurrentWorldId(), coins, skulls, [self = engine::Ref<GameController>(this)] {
        if (GameController* controller = self.Get()) controller->DisableLevel();
      });
    ResetKillsInGameMode(mode);
    engine::Log::Info("WinLevel");
    Reports().LevelFinish("win", 100);
  }
  SaveRecord();
  // Raised last, with the bullet count taken before the wait. The stars are already stored, so a
  // listener that counts won levels finds this one among them.
  if (GameActions::OnLevelFinished.HasListeners())
    GameActions::OnLevelFinished.Invoke(gameData, bulletsLeft, stars);
}

// Out of ammunition: the panel opens at once, and both the stage and the level are reported as
// lost with progress 0.
void GameController::OnLoseNoBullets() {
  if (isGameExiting || specialPanelVisible) return;
  currentLevelKills = 0;
  RaiseInputEnabled(false);
  specialPanelVisible = true;
  OpenLosePanel(LoseType::NoAmmo);
  if (GameActions::OnLostAmmo.HasListeners()) GameActions::OnLostAmmo.Invoke();
  RaiseLevelUnfinished();
  const LevelReports reports = Reports();
  reports.LevelFailed();
  reports.Finish("lose", 0);
  // Keeps a later OnRestartLevel from sending a "restart" stage finish on top of the "lose"
  // already reported.
  isGameLost = true;
}

// Blocks other endings and input at once, though the panel itself comes only after the delay in
// HostageLosePanel.
void GameController::OnHostageDie() {
  if (isGameExiting || specialPanelVisible) return;
  currentLevelKills = 0;
  specialPanelVisible = true;
  RaiseInputEnabled(false);
  RaiseLevelUnfinished();
  const LevelReports reports = Reports();
  reports.LevelFailed();
  StartRoutine(HostageLosePanel());
  reports.Finish("lose", 0);
}

engine::Routine GameController::HostageLosePanel() {
  co_await engine::WaitSeconds(HOSTAGE_LOSE_PANEL_DELAY);
  OpenLosePanel(LoseType::HostageDead);
}

// Shows the same NoAmmo panel as OnLoseNoBullets but does not raise OnLostAmmo.
void GameController::LoseOnScreenOutside() {
  if (isGameExiting || specialPanelVisible) return;
  currentLevelKills = 0;
  specialPanelVisible = true;
  RaiseInputEnabled(false);
  OpenLosePanel(LoseType::NoAmmo);
  RaiseLevelUnfinished();
  Reports().LevelFailed();
}

// Without a factory neither the panel nor the sound comes; with one, the sound plays even if no
// panel could be made.
void GameController::OpenLosePanel(LoseType type) {
  EndPanelsFactory* factory = endPanelsFactory.Get();
  if (!factory) return;
  // The Ref lets the callback outlive the controller: Get then gives null and nothing is disabled.
  auto disableLevel = [self = engine::Ref<GameController>(this)] {
    if (GameController* controller = self.Get()) controller->DisableLevel();
  };
  if (UI_LosePanel* panel = factory->CreateLosePanel(type, false, false, disableLevel))
    panel->Initialize(CurrentWorldId(), type, disableLevel);
  if (engine::AudioSource* sound = loseSound.Get()) sound->Play();
}

// Setting isGameExiting first makes WinGame and the losses return early while the reload is on its
// way.
void GameController::OnRestartLevel() {
  GymActions::Raise(GymActions::ResetLevel);
  isGameExiting = true;
  RaiseInputEnabled(false);
  RaiseLevelUnfinished();
  if (DiscountPanelOpen())
    StartRoutine(ReloadAfterDiscountPanel());
  else
    ReloadGameRoom();
  // Left out after a loss that set isGameLost, as that attempt has already reported its finish.
  if (!isGameLost && sendRestartEvent) Reports().StageFinish("restart", RestartProgress());
}

// Share of enemies gone, in percent. With 10 in total and 3 living, 3 / 10 rounds to 30 and the
// result is 70. A level without enemies gives 0, which also avoids dividing by zero.
int GameController::RestartProgress() const {
  if (totalEnemies <= 0) return 0;
  const double living = static_cast<double>(spawnedEnemies.size());
  const int progress = 100 - static_cast<int>(std::lround(living / totalEnemies * 100.0));
  // A restart never reports a full 100, so no enemies left gives 99; more living than the total,
  // such as 12 of 10, gives -20 and is raised to 0.
  return std::clamp(progress, 0, 99);
}

// Saves the record before asking for the menu scene, then reports the stage and the level as
// closed with progress 0.
void GameController::OnBackToMenu() {
  isGameExiting = true;
  RaiseInputEnabled(false);
  PlayButtonSound();
  SaveRecord();
  GymActions::Raise(GymActions::DestroyPowerUI);
  LoadingCanvasController::LoadScene(LoadingSceneController::MAIN_MENU_SCENE);
  Reports().Finish("close", 0);
}

// Also the last step of a win inside a world and of a skip, and it can be called by name as a
// registered operation.
void GameController::OnNextLevel() {
  // Drops pending delayed calls and the ad listener first, so that neither can start this move a
  // second time.
  CancelInvoke();
  AdsController::OnInterstitialAdClosed.Remove(
      Observable::Callback<>::Of(this, &GameController::OnNextLevel));
  isGameExiting = true;
  // The next level's data must be in place before the room reloads, since the reload itself names
  // only the scene.
  if (const auto next = GameplayeHelper::GetNextLevel(gameData.Mode(), gameData.GetLevelData())) {
    GameplayeHelper::InitializeGameData(gameData.Mode(), *next);
    ReloadGameRoom();
    return;
  }
  // No level follows: the room stays loaded with input off, and a panel says that new levels are
  // to come.
  RaiseInputEnabled(false);
  SaveRecord();
  if (EndPanelsFactory* factory = endPanelsFactory.Get()) factory->CreateNewLevelsSoonPanel();
}

void GameController::OnSkipLevel() {
  PlayerData* record = Record();
  if (record) record->stagesSkiped = AddSaturating(record->stagesSkiped, 1);
  // Stored with 0 stars, so the skip itself does not count as a won level, which needs a score
  // above 0.
  if (GameProgress* progress = GameProgress::Instance())
    progress->SetProgress(gameData.Mode(), CurrentLevelID(), 0);
  // Built before OnNextLevel and holding its own copy of the game data, so LevelSkipped at the end
  // still names the skipped level.
  const LevelReports reports = Reports();
  reports.LevelFinished();
  const IGameModeData* catalogue = Catalogue();
  // Skipping a world's last level completes the world just as winning it does; a missing catalogue
  // again counts as the last level.
  if ((!catalogue || catalogue->IsLastWorldLevel(CurrentLevelID())) && record) {
    record->levelsCompleted = AddSaturating(record->levelsCompleted, 1);
    SaveRecord();
  }
  reports.Finish("skip", 100);
  OnNextLevel();
  reports.LevelSkipped();
}

// Looks for the level by its number within the world. An unknown level, or a missing catalogue
// with its empty list, leads back to the menu.
void GameController::OpenLevel(int world, int levelId) {
  const IGameModeData* catalogue = Catalogue();
  // A local list that must live until InitializeGameData below, because found points into it.
  const std::vector<LevelData> levels =
      catalogue ? catalogue->GetWorldLevels(world) : std::vector<LevelData>{};
  const auto found = std::find_if(levels.begin(), levels.end(),
                                  [levelId](const LevelData& l) { return l.levelId == levelId; });
  if (found == levels.end()) {
    OnBackToMenu();
    return;
  }
  GameplayeHelper::InitializeGameData(gameData.Mode(), *found);
  ReloadGameRoom();
}

// Switches the built level off without destroying it; the end panels receive this as their
// callback.
void GameController::DisableLevel() {
  if (engine::GameObject* built = level.Get()) built->SetActive(false);
}

void GameController::GoToGameRoomDelayed() {
  // The lambda captures nothing on purpose: it is a temporary that is gone before the wait ends,
  // and a capture would be read after its death.
  StartRoutine([]() -> engine::Routine {
    co_await engine::WaitRealtime(3.0f);
    LoadingCanvasController::LoadScene(LoadingSceneController::GAME_ROOM_SCENE);
  }());
}

// A panel already being destroyed counts as closed, so a restart does not wait for it.
bool GameController::DiscountPanelOpen() const {
  const UI_AdsDiscountPanel* panel = GetScene().FindObjectOfType<UI_AdsDiscountPanel>();
  return panel && !panel->IsDestroying();
}

// The reload waited for the open offer to be present, which it is on the next frame; waiting for that
// frame alone keeps a restart from hanging on an offer that went away meanwhile.
engine::Routine GameController::ReloadAfterDiscountPanel() {
  co_await engine::NextFrame();
  ReloadGameRoom();
}

void GameController::ReloadGameRoom() {
  LoadingCanvasController::LoadScene(LoadingSceneController::GAME_ROOM_SCENE);
}
