/*
 * Declares the shared channels that let gameplay, menus and rewards react to one another without
 * holding references to each other. A listener registers a callback on a channel, and whoever
 * raises it passes the payload through to the callbacks of the current engine context. The two
 * channel kinds differ in ways listeners can notice: a subject ignores a repeated registration and
 * calls the newest callback first, while an event keeps duplicates and calls in the order added.
 * Neither stores the last payload, so a listener must be registered before the raise it wants to
 * hear.
 */
#pragma once

#include "core/DeathCause.h"
#include "core/Observable.h"
#include "core/levels/GameMode.h"
#include "core/levels/SinglePlayerGameData.h"

namespace engine {
// Forward declarations are enough for payloads passed by reference. SinglePlayerGameData and the
// enums travel by value, so their headers are included above.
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
  // The channel object is const and holds no callbacks itself. Its address is the key to the list
  // in the current context, which is why const members can still add and remove.
  static inline const Observable::ClassWideEvent<> OnInput;
  static inline const Observable::ClassWideSubject<engine::GameObject&> OnPlayerShoot;
  // Tells which enemy died but not why; OnEnemyDeath carries the cause without the enemy. A
  // listener that needs both has to hear both.
  static inline const Observable::ClassWideEvent<EnemyController&> OnSpecificEnemyDie;
  static inline const Observable::ClassWideSubject<> OnEnemyRessurection;
  static inline const Observable::ClassWideSubject<engine::GameObject&> OnSpecificEnemyRessurection;
  static inline const Observable::ClassWideSubject<> OnHostageDie;
  static inline const Observable::ClassWideSubject<> OnPlayerDie;
  // Late registrants are not told the current state; they learn it at the next change.
  static inline const Observable::ClassWideSubject<bool> OnInputEnableChanged;
  static inline const Observable::ClassWideEvent<engine::GameObject&> OnLevelLoaded;
  static inline const Observable::ClassWideSubject<> OnPlayNext;
  static inline const Observable::ClassWideSubject<> OnBackToMenu;
  static inline const Observable::ClassWideSubject<> OnRestartLevel;
  static inline const Observable::ClassWideSubject<> OnSkipLevel;
  static inline const Observable::ClassWideEvent<> DiscountPanelClosed;
  static inline const Observable::ClassWideEvent<> RateAppPanelCreated;
  static inline const Observable::ClassWideEvent<> NoAdsIAPObtained;
  static inline const Observable::ClassWideEvent<> OnWorldBegin;
  // The payload is the ragdoll itself, not a copy, and the event does nothing to keep it alive
  // after the call.
  static inline const Observable::ClassWideEvent<Ragdoll2D&> OnRagdollCreated;
  static inline const Observable::ClassWideEvent<EnemyController&> OnEnemySpawned;
  static inline const Observable::ClassWideEvent<> OnCurrentCabinetCompleted;
  static inline const Observable::ClassWideEvent<AchievementDefinition&> OnAchievementRewardClaimed;
  static inline const Observable::ClassWideEvent<int> OnClockUpdateTick;
  static inline const Observable::ClassWideSubject<DeathCause> OnEnemyDeath;
  // The game data is passed by value, so a listener that alters its copy does not affect what the
  // next one receives.
  static inline const Observable::ClassWideEvent<SinglePlayerGameData, int, int> OnLevelFinished;
  static inline const Observable::ClassWideEvent<> OnExplosionBoxDestroyed;
  static inline const Observable::ClassWideEvent<> OnBoxDestroyed;
  static inline const Observable::ClassWideEvent<int> OnMoneySpent;
  static inline const Observable::ClassWideEvent<int> OnMoneyEarned;
  static inline const Observable::ClassWideEvent<> OnDroneDestroyed;
  static inline const Observable::ClassWideEvent<> OnLostAmmo;
  static inline const Observable::ClassWideEvent<> OnBallRicochet;
  static inline const Observable::ClassWideEvent<Skins::SkinData&> OnSkinUnlocked;
  static inline const Observable::ClassWideEvent<> OnButtonPropPressed;
  static inline const Observable::ClassWideEvent<> OnLeverSwitched;
  static inline const Observable::ClassWideEvent<> OnArmoredGuyUndressed;
  static inline const Observable::ClassWideEvent<> OnJudgeHitWithBall;
  static inline const Observable::ClassWideEvent<> OnGoalkeeperEatBall;
  static inline const Observable::ClassWideEvent<> OnCoachBoardHit;
  static inline const Observable::ClassWideEvent<> OnBallHitSpikes;
  static inline const Observable::ClassWideEvent<> OnAdWatched;
  static inline const Observable::ClassWideEvent<GameMode> OnGameModeUnlocked;
  static inline const Observable::ClassWideEvent<> OnGameLaunch;
  static inline const Observable::ClassWideEvent<> OnAchievementRevelead;
  static inline const Observable::ClassWideEvent<> OnBallReturnThroughPlayer;
  static inline const Observable::ClassWideEvent<> OnLevelUnfinished;
  static inline const Observable::ClassWideEvent<> OnEnemyHeadshot;
  static inline const Observable::ClassWideEvent<> OnPlayerOutsideScreen;
  static inline const Observable::ClassWideEvent<> OnSkinsButtonInGameRoomPressed;
  static inline const Observable::ClassWideEvent<> OnSkinsMenuClosed;
  static inline const Observable::ClassWideEvent<bool> sendRestartEvent;
};
