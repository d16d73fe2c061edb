/*
 * Declares the listener that links game events to achievements. It is a singleton whose public
 * handlers match the signatures of the events they are bound to, while the private helpers reach
 * the manager and cope with its absence. OnCreate subscribes, OnFirstFrame then fills the manager,
 * and the launch handlers follow after a delay.
 */
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "core/DeathCause.h"
#include "core/Singleton.h"
#include "core/levels/GameMode.h"
#include "core/levels/SinglePlayerGameData.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Routine.h"
#include "meta/achievements/AchievementsManager.h"

namespace engine {
// Named only by reference in the handlers, so a declaration is enough and the full header stays
// out.
class GameObject;
}
namespace Skins {
class SkinData;
}
struct AchievementSaveData;

// Listens to the game events for the whole run and tells the manager which achievements they concern.
class AchievementsEventHandler : public Singleton<AchievementsEventHandler> {
 public:
  // In seconds, counted from the first frame.
  static constexpr float LAUNCH_DELAY = 2.0f;

  // Empty until OnFirstFrame; handlers that run earlier do nothing.
  engine::Ref<AchievementsManager> manager;

  void OnCreate() override;
  void OnFirstFrame() override;

  void OnEnemyDeath(DeathCause cause);
  void OnPlayerShoot(engine::GameObject& fired);
  // Takes the game data by value, so the handler works on its own copy.
  void OnLevelFinished(SinglePlayerGameData data, int bulletsLeft, int starsGained);
  void OnBoxExplode();
  void OnBoxDestroyed();
  void OnMoneySpent(int amount);
  void OnMoneyEarned(int amount);
  void OnDroneDestroyed();
  void OnLostAmmo();
  void OnBallRicochet();
  void OnSkipLevel();
  void OnSkinUnlocked(Skins::SkinData& skin);
  void OnButtonPropPressed();
  void OnLeverSwitched();
  void OnArmoredGuyUndressed();
  void OnJudgeHitWithBall();
  void OnGoalkeeperEatBall();
  void OnCoachBoardHit();
  void OnBallHitSpikes();
  void OnClockTick(int seconds);
  void OnAdWatched();
  void OnGameModeUnlocked(GameMode mode);
  void OnAchievementRevelead();
  void OnBallReturnThroughPlayer();
  void OnLevelUnfinished();
  void OnEnemyHeadshot();
  void OnNoAdsIAPBought();
  void OnGameLaunch();

 private:
  void Subscribe();
  engine::Routine WaitAndRunLaunchHandlers();
  // Passes one value to several achievements, since one event often feeds an easy and a harder
  // one.
  void Progress(std::initializer_list<std::string_view> ids, float value);
  AchievementSaveData* Find(std::string_view id);
  // Unlocks only if the manager has a record for the id.
  void UnlockFound(std::string_view id);
  // The won levels of a world of a mode, for the achievements that need a whole world done.
  int WonLevelsOfWorld(GameMode mode, int worldId);
};
