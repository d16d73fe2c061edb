/*
 * Declares the controller that holds one level's state: the chosen data, the enemies still
 * standing, the starting bullets and the flags for leaving. Hub events arrive at the public
 * handlers, which start the private routines for anything that has to wait. ActionsAllowed joins
 * two of the flags into the gate that saving on pause and the delayed win both consult. Other code
 * can ask for the world through ICurrentWorld.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/levels/GameMode.h"
#include "core/levels/IGameModeData.h"
#include "core/levels/SinglePlayerGameData.h"
#include "core/room/ICurrentWorld.h"
#include "core/room/LevelBackgroundManager.h"
#include "core/save/PlayerData.h"
#include "engine/audio/AudioSource.h"
#include "engine/data/AssetRef.h"
#include "engine/data/Template.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Routine.h"
#include "gameplay/room/EndPanelsFactory.h"
#include "gameplay/room/LevelReports.h"
#include "gameplay/room/TutorialData.h"
#include "meta/skins/EnemiesSkinsSetter.h"
#include "ui/hud/BulletSprites.h"
#include "ui/hud/GameRoomUIController.h"

class EnemyController;
namespace engine {
class GameObject;
}

// Runs one level of the "GameRoom" scene from its building to its win or loss, and every way out of it
// (next level, restart, skip, menu). A new controller is made for every level.
class GameController : public engine::Component, public ICurrentWorld {
 public:
  // Seconds from the last enemy's death to the win, with input off.
  static constexpr float ON_ENEMY_DIE_DELAY = 0.25f;
  static constexpr float WIN_PANEL_DELAY = 1.5f;
  static constexpr float HOSTAGE_LOSE_PANEL_DELAY = 1.5f;
  // Settings key for a mark used once: at 1 the next first frame reports a level start and puts it
  // back to 0.
  static constexpr const char* GAME_IS_OPEN_IN_MENU_KEY = "the_game_is_open_in_the_menu";

  // Set on the scene template.
  engine::Ref<GameRoomUIController> _gameRoomUI;
  engine::Ref<EndPanelsFactory> endPanelsFactory;
  engine::AssetRef<engine::Template> skinShopPrefab;
  // Searched by mode, world and level; the first match is run, so a second entry for the same
  // level has no effect.
  std::vector<TutorialData> tutorials;
  engine::Ref<Skins::EnemiesSkinsSetter> skinsSetter;
  engine::Ref<LevelBackgroundManager> levelBackground;
  // Searched by mode, and here too the first match counts.
  std::vector<BulletSprites> bulletSpritesList;
  float onNoBulletsDelay = 0.5f;
  engine::Ref<engine::AudioSource> startLevelBossSound;
  engine::Ref<engine::AudioSource> startLevelSound;
  engine::Ref<engine::AudioSource> loseSound;

  // Made at run time.
  BulletSprites currentBulletSprites;
  // Also the answer of BulletsLeft when there is no HUD to ask.
  int initialBullets = 0;
  int initialGoldBullets = 0;
  int currentLevelKills = 0;
  SinglePlayerGameData gameData;
  // Once true it blocks the save on pause and a win that is still waiting out its delay.
  bool isGameExiting = false;
  bool specialPanelVisible = false;
  bool isGameLost = false;
  bool sendRestartEvent = true;
  // Handles, not owners: an enemy destroyed elsewhere reads as empty here and is removed at the
  // next death.
  std::vector<engine::Ref<EnemyController>> spawnedEnemies;
  int totalEnemies = 0;
  // Engine time in seconds at OnCreate; reports measure the level's duration from it.
  float gameStartTime = 0.0f;
  // Empty when no level could be built, which keeps OnFirstFrame from starting anything.
  engine::ObjectRef level;

  GameRoomUIController* GameRoomUI() const { return _gameRoomUI.Get(); }
  bool ActionsAllowed() const { return !isGameExiting && !specialPanelVisible; }
  int CurrentLevelID() const { return gameData.GetLevelData().absoluteLevelId; }
  int CurrentWorldId() const override { return gameData.GetLevelData().worldId; }

  void OnCreate() override;
  void OnFirstFrame() override;
  void OnAppPause(bool paused) override;
  void OnDestroyed() override;

  // Playing the level.
  void OnEnemySpawned(EnemyController& enemy);
  void OnEnemyDie(EnemyController& enemy);
  void OnPlayerShoot(engine::GameObject& firedObject);
  void SendRestartEvent(bool sendEvent) { sendRestartEvent = sendEvent; }
  // The three kill counters are static because they work on the player's record, not on this
  // level, and do nothing without a record.
  static void AddKillsToGameMode(GameMode mode, int kills);
  static int GetKillsFromGameMode(GameMode mode);
  static void ResetKillsInGameMode(GameMode mode);
  void ControlBackgroundMusic() {}

  // Ending it.
  void WinGame();
  void OnLoseNoBullets();
  void OnHostageDie();
  void LoseOnScreenOutside();
  void OnRestartLevel();
  void OnBackToMenu();
  void OnBackAction() { OnBackToMenu(); }
  void OnNextLevel();
  void OnSkipLevel();
  void OpenLevel(int world, int levelId);
  void DisableLevel();
  // Absolute ids up to 7 give 0.1 seconds, and 8 or more give 2.
  float GetWinPanelWaitTime() const { return CurrentLevelID() < 8 ? 0.1f : 2.0f; }
  void GoToGameRoomDelayed();

 private:
  static PlayerData* Record();
  static void SaveRecord();
  static void RaiseInputEnabled(bool enabled);
  void AddHubCallbacks();
  void RemoveHubCallbacks();
  void TakeSelection();
  bool BuildLevel();
  void SetUpHud();
  void ResetSkippedStagesForNewWorld();
  engine::Routine FirstFrame();
  engine::Routine NoAmmunitionWait();
  engine::Routine EnemyDeathDelay();
  bool MedicsAtWork() const;
  engine::Routine WinWhenMedicsAreDone();
  engine::Routine WinSequence();
  engine::Routine HostageLosePanel();
  engine::Routine RunTutorial(const TutorialData& tutorial);
  void OpenLosePanel(LoseType type);
  void ReloadGameRoom();
  bool DiscountPanelOpen() const;
  engine::Routine ReloadAfterDiscountPanel();
  int BulletsLeft() const;
  int RestartProgress() const;
  // Returned by value with the time fixed at the call, so a kept copy does not go on counting.
  LevelReports Reports() const;
  const IGameModeData* Catalogue() const;
};
