#pragma once

#include "core/DeathCause.h"
#include "core/Observable.h"
#include "core/levels/GameMode.h"
#include "core/levels/SinglePlayerGameData.h"

namespace engine {
class GameObject;
}
namespace Skins {
class SkinData;
}
class EnemyController;
class Ragdoll2D;
class AchievementDefinition;

// The run-long hub through which the subsystems tell each other what happened in play and what the
// player decided. Subjects are raised without a test; raisers of the plain events ask HasListeners first.
class GameActions {
 public:
  static inline Observable::Event<> OnInput;
  static inline Observable::Subject<engine::GameObject&> OnPlayerShoot;
  static inline Observable::Event<EnemyController&> OnSpecificEnemyDie;
  static inline Observable::Subject<> OnEnemyRessurection;
  static inline Observable::Subject<engine::GameObject&> OnSpecificEnemyRessurection;
  static inline Observable::Subject<> OnHostageDie;
  static inline Observable::Subject<> OnPlayerDie;
  static inline Observable::Subject<bool> OnInputEnableChanged;
  static inline Observable::Event<engine::GameObject&> OnLevelLoaded;
  static inline Observable::Subject<> OnPlayNext;
  static inline Observable::Subject<> OnBackToMenu;
  static inline Observable::Subject<> OnRestartLevel;
  static inline Observable::Subject<> OnSkipLevel;
  static inline Observable::Event<> DiscountPanelClosed;
  static inline Observable::Event<> RateAppPanelCreated;
  static inline Observable::Event<> NoAdsIAPObtained;
  static inline Observable::Event<> OnWorldBegin;
  static inline Observable::Event<Ragdoll2D&> OnRagdollCreated;
  static inline Observable::Event<EnemyController&> OnEnemySpawned;
  static inline Observable::Event<> OnCurrentCabinetCompleted;
  static inline Observable::Event<AchievementDefinition&> OnAchievementRewardClaimed;
  static inline Observable::Event<int> OnClockUpdateTick;
  static inline Observable::Subject<DeathCause> OnEnemyDeath;
  static inline Observable::Event<SinglePlayerGameData, int, int> OnLevelFinished;
  static inline Observable::Event<> OnExplosionBoxDestroyed;
  static inline Observable::Event<> OnBoxDestroyed;
  static inline Observable::Event<int> OnMoneySpent;
  static inline Observable::Event<int> OnMoneyEarned;
  static inline Observable::Event<> OnDroneDestroyed;
  static inline Observable::Event<> OnLostAmmo;
  static inline Observable::Event<> OnBallRicochet;
  static inline Observable::Event<Skins::SkinData&> OnSkinUnlocked;
  static inline Observable::Event<> OnButtonPropPressed;
  static inline Observable::Event<> OnLeverSwitched;
  static inline Observable::Event<> OnArmoredGuyUndressed;
  static inline Observable::Event<> OnJudgeHitWithBall;
  static inline Observable::Event<> OnGoalkeeperEatBall;
  static inline Observable::Event<> OnCoachBoardHit;
  static inline Observable::Event<> OnBallHitSpikes;
  static inline Observable::Event<> OnAdWatched;
  static inline Observable::Event<GameMode> OnGameModeUnlocked;
  static inline Observable::Event<> OnGameLaunch;
  static inline Observable::Event<> OnAchievementRevelead;
  static inline Observable::Event<> OnBallReturnThroughPlayer;
  static inline Observable::Event<> OnLevelUnfinished;
  static inline Observable::Event<> OnEnemyHeadshot;
  static inline Observable::Event<> OnPlayerOutsideScreen;
  static inline Observable::Event<> OnSkinsButtonInGameRoomPressed;
  static inline Observable::Event<> OnSkinsMenuClosed;
  static inline Observable::Event<bool> sendRestartEvent;
};
