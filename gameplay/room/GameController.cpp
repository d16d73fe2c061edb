/*
 * Sets up one level, follows it through hub events and decides when it is won or out of bullets.
 * OnCreate registers the callbacks, copies the chosen level, spawns it and fills the HUD; the
 * first frame then reports the start and opens input unless a boss is present. Spawns and deaths
 * keep spawnedEnemies current, and the death that empties it leads to WinGame, while the last
 * bullet leads to a wait that may end in a loss. These waits run as routines that test the state
 * again when they wake.
 */
#include "gameplay/room/GameController.h"

#include <algorithm>

#include "core/GameActions.h"
#include "core/audio/AudioController.h"
#include "core/boot/LoadingCanvasController.h"
#include "core/boot/LoadingSceneController.h"
#include "core/bosses/IBoss.h"
#include "core/levels/GameModeDataManager.h"
#include "core/levels/GameplayeHelper.h"
#include "core/levels/LevelsBuilder.h"
#include "core/save/Globals.h"
#include "core/save/UserPreferences.h"
#include "engine/platform/KeyValueSettings.h"
#include "engine/platform/Log.h"
#include "engine/platform/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "gameplay/bosses/BossChairThrowingController.h"
#include "gameplay/enemies/EnemyController.h"
#include "gameplay/enemies/MedicEnemy.h"
#include "gameplay/player/BulletBehaviour.h"
#include "gameplay/player/GrenadeBehaviour.h"
#include "gameplay/player/RocketBehaviour.h"
#include "services/ads/GameEndPermissions.h"

// Points at the live data in UserPreferences, so callers change the record itself and not a copy.
// Null when there is no instance.
PlayerData* GameController::Record() {
  UserPreferences* preferences = UserPreferences::Instance();
  return preferences ? &preferences->playerData : nullptr;
}

void GameController::SaveRecord() {
  if (UserPreferences* preferences = UserPreferences::Instance()) preferences->Save();
}

void GameController::RaiseInputEnabled(bool enabled) {
  GameActions::OnInputEnableChanged.Rise(enabled);
}

void GameController::OnCreate() {
  gameStartTime = static_cast<float>(engine::Time::Now());
  // The order matters: callbacks go in before the build so that an enemy announced during spawning
  // is counted, and the selection is taken first because BuildLevel reads gameData.
  AddHubCallbacks();
  TakeSelection();
  // On failure the menu is already being opened, so the levels counter and the skip record are
  // left untouched.
  if (!BuildLevel()) return;
  SetUpHud();
  if (AudioController* audio = AudioController::Instance()) {
    audio->MuteInGameSounds(false);
    audio->TransitionToGameSnapshoot();
  }
  // These flags are static and outlive a controller, so each new level has to clear them.
  BulletBehaviour::DESTROY_BULLETS = false;
  RocketBehaviour::DESTROY_ROCKETS = false;
  GameEndPermissions::IncreaseLevelsCounter();
  ResetSkippedStagesForNewWorld();
}

void GameController::OnFirstFrame() {
  // Empty when the build failed; a start must not be reported for a level that is not there.
  if (!level) return;
  StartRoutine(FirstFrame());
}

void GameController::OnAppPause(bool paused) {
  // Skipped once the game is leaving the level or while a special panel is up.
  if (paused && ActionsAllowed()) SaveRecord();
}

void GameController::OnDestroyed() {
  RemoveHubCallbacks();
}

void GameController::AddHubCallbacks() {
  GameActions::OnPlayerShoot.Register(
      Observable::Callback<engine::GameObject&>::Of(this, &GameController::OnPlayerShoot));
  GameActions::OnSpecificEnemyDie.Add(
      Observable::Callback<EnemyController&>::Of(this, &GameController::OnEnemyDie));
  GameActions::OnHostageDie.Register(Observable::Callback<>::Of(this, &GameController::OnHostageDie));
  // A dead player and one off the screen share this handler, so a single loss can reach it twice.
  GameActions::OnPlayerDie.Register(Observable::Callback<>::Of(this, &GameController::LoseOnScreenOutside));
  GameActions::OnRestartLevel.Register(Observable::Callback<>::Of(this, &GameController::OnRestartLevel));
  GameActions::OnBackToMenu.Register(Observable::Callback<>::Of(this, &GameController::OnBackToMenu));
  GameActions::OnPlayNext.Register(Observable::Callback<>::Of(this, &GameController::OnNextLevel));
  GameActions::OnSkipLevel.Register(Observable::Callback<>::Of(this, &GameController::OnSkipLevel));
  GameActions::OnEnemySpawned.Add(
      Observable::Callback<EnemyController&>::Of(this, &GameController::OnEnemySpawned));
  GameActions::OnPlayerOutsideScreen.Add(
      Observable::Callback<>::Of(this, &GameController::LoseOnScreenOutside));
  GameActions::sendRestartEvent.Add(Observable::Callback<bool>::Of(this, &GameController::SendRestartEvent));
}

// Names the same pairs of object and method as AddHubCallbacks. A callback added there must be
// taken out here too, or the hub would go on calling a destroyed controller.
void GameController::RemoveHubCallbacks() {
  GameActions::OnPlayerShoot.Unregister(
      Observable::Callback<engine::GameObject&>::Of(this, &GameController::OnPlayerShoot));
  GameActions::OnSpecificEnemyDie.Remove(
      Observable::Callback<EnemyController&>::Of(this, &GameController::OnEnemyDie));
  GameActions::OnHostageDie.Unregister(Observable::Callback<>::Of(this, &GameController::OnHostageDie));
  GameActions::OnPlayerDie.Unregister(Observable::Callback<>::Of(this, &GameController::LoseOnScreenOutside));
  GameActions::OnRestartLevel.Unregister(Observable::Callback<>::Of(this, &GameController::OnRestartLevel));
  GameActions::OnBackToMenu.Unregister(Observable::Callback<>::Of(this, &GameController::OnBackToMenu));
  GameActions::OnPlayNext.Unregister(Observable::Callback<>::Of(this, &GameController::OnNextLevel));
  GameActions::OnSkipLevel.Unregister(Observable::Callback<>::Of(this, &GameController::OnSkipLevel));
  GameActions::OnEnemySpawned.Remove(
      Observable::Callback<EnemyController&>::Of(this, &GameController::OnEnemySpawned));
  GameActions::OnPlayerOutsideScreen.Remove(
      Observable::Callback<>::Of(this, &GameController::LoseOnScreenOutside));
  GameActions::sendRestartEvent.Remove(
      Observable::Callback<bool>::Of(this, &GameController::SendRestartEvent));
}

// Falls back to the Standard mode when nothing was chosen. The selection is then copied, so a new
// choice stored in Globals does not change the level being played.
void GameController::TakeSelection() {
  Globals* globals = Globals::Instance();
  if (!globals) return;
  if (!globals->gameData || globals->gameData->Mode() == GameMode::Non)
    GameplayeHelper::InitializeGameData(GameMode::Standard, 1);
  if (globals->gameData) gameData = *globals->gameData;
  globals->SetBulletsUse(gameData.Mode() != GameMode::Standard);
  // Taken before any shot: the HUD starts from these counts.
  initialBullets = gameData.GetLevelData().AllBullets();
  initialGoldBullets = gameData.GetLevelData().goldBulletCount;
}

bool GameController::BuildLevel() {
  // Set before SpawnLevel, so the setter already knows the world when the level's enemies appear.
  if (Skins::EnemiesSkinsSetter* setter = skinsSetter.Get()) setter->currentWorldId = CurrentWorldId();
  engine::GameObject* built = gameData.Mode() == GameMode::Non
                                  ? nullptr
                                  : LevelsBuilder::SpawnLevel(gameData.Mode(), gameData.GetLevelData());
  if (!built) {
    // Nothing to play: the menu is the only sound place to go.
    engine::Log::Error("the game room has no level to play; opening the menu");
    // Turns ActionsAllowed off while the menu loads.
    isGameExiting = true;
    LoadingCanvasController::LoadScene(LoadingSceneController::MAIN_MENU_SCENE);
    return false;
  }
  const auto sprites = std::find_if(bulletSpritesList.begin(), bulletSpritesList.end(),
                                    [this](const BulletSprites& s) { return s.gameMode == gameData.Mode(); });
  // A mode without an entry leaves the sprites at their defaults and is not an error.
  if (sprites != bulletSpritesList.end()) currentBulletSprites = *sprites;
  // Stored before the event, so a listener that asks the controller already finds the level.
  level = built;
  if (GameActions::OnLevelLoaded.HasListeners()) GameActions::OnLevelLoaded.Invoke(*built);
  return true;
}

// A missing HUD or catalogue is logged but does not stop the level; OnPlayerShoot and BulletsLeft
// test for the HUD themselves.
void GameController::SetUpHud() {
  GameRoomUIController* hud = GameRoomUI();
  const IGameModeData* catalogue = Catalogue();
  if (!hud || !catalogue) {
    engine::Log::Error("the game room has no HUD or no catalogue of its mode");
    return;
  }
  if (UI_BulletsList* bullets = hud->Bullets())
    bullets->InitializeBulletSprites(initialBullets, initialGoldBullets, currentBulletSprites);
  // The pair holds the position first and the count second, while the status bar takes the count
  // before the position.
  const auto [position, levelsInWorld] = catalogue->GetLevelSequenceNumbers(CurrentLevelID());
  hud->InitializeStatusBar(gameData.Mode(), levelsInWorld, position);
  hud->InitializeBullets(gameData.Mode());
}

// Skips are counted for one world at a time. If the record holds 3 skips for world 2 and this
// level is in world 3, the count goes to 0 and world 3 is stored; in the same world nothing is
// written.
void GameController::ResetSkippedStagesForNewWorld() {
  PlayerData* record = Record();
  if (!record || record->skipWorld == CurrentWorldId()) return;
  record->stagesSkiped = 0;
  record->skipWorld = CurrentWorldId();
  SaveRecord();
}

engine::Routine GameController::FirstFrame() {
  if (LevelBackgroundManager* background = levelBackground.Get()) background->SetBackground(CurrentWorldId());
  sendRestartEvent = true;
  const LevelReports reports = Reports();
  // A level start is reported for a first level or once after the key was set to 1. Clearing the
  // key makes later levels and restarts report only their stage.
  if (gameData.GetLevelData().IsFirstLevel() ||
      engine::KeyValueSettings::GetInt(GAME_IS_OPEN_IN_MENU_KEY) == 1) {
    engine::KeyValueSettings::SetInt(GAME_IS_OPEN_IN_MENU_KEY, 0);
    reports.LevelStart();
  }
  reports.StageStart();
  const auto tutorial = std::find_if(tutorials.begin(), tutorials.end(), [this](const TutorialData& t) {
    const LevelData& data = gameData.GetLevelData();
    return t.gameMode == gameData.Mode() && t.worldId == data.worldId && t.levelId == data.levelId;
  });
  // Input is shut for both branches, so a boss level stays without it until the fight begins.
  RaiseInputEnabled(false);
  if (!GetScene().FindObjectsOfType<IBoss>().empty()) {
    // The boss turns input on when its fight begins.
    if (engine::AudioSource* sound = startLevelBossSound.Get()) sound->Play();
  } else {
    if (engine::AudioSource* sound = startLevelSound.Get()) sound->Play();
    RaiseInputEnabled(true);
  }
  if (tutorial != tutorials.end()) StartRoutine(RunTutorial(*tutorial));
  co_return;
}

// The argument is a reference into the tutorials list, so that list must not change before the
// template has been read.
engine::Routine GameController::RunTutorial(const TutorialData& tutorial) {
  const engine::Template* panelTemplate = tutorial.tutorialObject.Get();
  if (!panelTemplate) {
    engine::Log::Error("the tutorial \"" + tutorial.tutorialObject.Path() + "\" could not be loaded");
    co_return;
  }
  // The lambda keeps its own copy of this handle, which turns false once the panel is destroyed
  // and so ends the wait; a raw pointer would dangle.
  const engine::ObjectRef panel = engine::Instantiate(*panelTemplate);
  co_await engine::WaitWhile([panel] { return static_cast<bool>(panel); });
}

void GameController::OnEnemySpawned(EnemyController& enemy) {
  spawnedEnemies.emplace_back(&enemy);
  // Deaths do not lower this, unlike the size of the list.
  ++totalEnemies;
}

void GameController::OnEnemyDie(EnemyController& enemy) {
  ++currentLevelKills;
  const engine::Ref<EnemyController> dead(&enemy);
  // Empty handles go as well, so an enemy destroyed without a death event cannot hold up the win
  // once another one dies. With three enemies the first two deaths return below and the third
  // starts the end of the level.
  std::erase_if(spawnedEnemies, [&dead](const engine::Ref<EnemyController>& e) { return e == dead || !e; });
  if (!spawnedEnemies.empty()) return;
  if (MedicsAtWork())
    StartRoutine(WinWhenMedicsAreDone());
  else
    StartRoutine(EnemyDeathDelay());
}

bool GameController::MedicsAtWork() const {
  return MedicEnemy::AnyAtWork(GetScene());
}

// A medic throws one pack after another, so a gap between two packs is not the end: nothing else would
// test again once the last has landed.
engine::Routine GameController::WinWhenMedicsAreDone() {
  co_await engine::WaitWhile([this] { return MedicsAtWork(); });
  // Tested again because an enemy may have joined the list during the wait; its own death will
  // then start the check anew.
  if (spawnedEnemies.empty()) StartRoutine(EnemyDeathDelay());
}

void GameController::OnPlayerShoot(engine::GameObject& /*firedObject*/) {
  // The chair boss's throws are counted in every mode.
  if (!Globals::UseBullets && !GetScene().FindObjectOfType<BossChairThrowingController>()) return;
  GameRoomUIController* hud = GameRoomUI();
  UI_BulletsList* bullets = hud ? hud->Bullets() : nullptr;
  if (!bullets) return;
  bullets->UseBullet();
  if (bullets->BulletsLeft() > 0) return;
  // Input closes with the last bullet, but the loss is left to the routine, since that shot may
  // still decide the level.
  RaiseInputEnabled(false);
  StartRoutine(NoAmmunitionWait());
}

engine::Routine GameController::NoAmmunitionWait() {
  // Both counters must be zero at the same time before the extra delay begins.
  co_await engine::WaitUntil(
      [] { return BulletBehaviour::BULLETS_EXISTS == 0 && GrenadeBehaviour::GRENADES_EXISTS == 0; });
  co_await engine::WaitSeconds(onNoBulletsDelay);
  // Read again after the wait: if bullets were added meanwhile, input comes back and play goes on.
  if (BulletsLeft() <= 0)
    OnLoseNoBullets();
  else
    RaiseInputEnabled(true);
}

engine::Routine GameController::EnemyDeathDelay() {
  RaiseInputEnabled(false);
  co_await engine::WaitSeconds(ON_ENEMY_DIE_DELAY);
  // An exit begun or a special panel opened during the delay cancels the win.
  if (ActionsAllowed()) WinGame();
}

// Adds to the entry of the given mode. A mode without an entry gets none, so its kills are not
// kept. The sum saturates instead of overflowing, and saving is left to the caller.
void GameController::AddKillsToGameMode(GameMode mode, int kills) {
  PlayerData* record = Record();
  if (!record) return;
  for (auto& counter : record->enemiesKilled)
    if (counter.mode == mode) counter.enemiesKilled = AddSaturating(counter.enemiesKilled, kills);
}

// Zero stands for no record, no entry for the mode and no kills alike.
int GameController::GetKillsFromGameMode(GameMode mode) {
  PlayerData* record = Record();
  if (!record) return 0;
  for (const auto& counter : record->enemiesKilled)
    if (counter.mode == mode) return counter.enemiesKilled;
  return 0;
}

// The entry stays in the list at zero, so AddKillsToGameMode can go on counting in it.
void GameController::ResetKillsInGameMode(GameMode mode) {
  PlayerData* record = Record();
  if (!record) return;
  for (auto& counter : record->enemiesKilled)
    if (counter.mode == mode) counter.enemiesKilled = 0;
}

// Without a bullets list this gives the starting count and not zero, so a missing HUD does not
// read as being out of bullets on a level that began with some.
int GameController::BulletsLeft() const {
  GameRoomUIController* hud = GameRoomUI();
  UI_BulletsList* bullets = hud ? hud->Bullets() : nullptr;
  return bullets ? bullets->BulletsLeft() : initialBullets;
}

LevelReports GameController::Reports() const {
  const double seconds = engine::Time::Now() - gameStartTime;
  return LevelReports(gameData, CurrentWorldId(), static_cast<int>(std::lround(seconds)));
}

// Null without a manager, so callers must test the result.
const IGameModeData* GameController::Catalogue() const {
  GameModeDataManager* manager = GameModeDataManager::Instance();
  return manager ? manager->GetGameModeData(gameData.Mode()) : nullptr;
}
