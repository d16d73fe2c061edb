/*
 * Counts kills on one component instance and reports to the achievements manager once the
 * threshold is reached. The counter is not reset here, so it runs for as long as the instance
 * keeps it.
 */
#include "meta/achievements/EnemiesShotWithOneBullet.h"

#include <string>

#include "meta/achievements/AchievementsManager.h"
#include "meta/achievements/GPGSIds.h"

void EnemiesShotWithOneBullet::EnemyKilled() {
  ++oneShotKills;
  // With a threshold of 2, the first kill returns here; the second and each later one go on to
  // report.
  if (oneShotKills < oneShotKillsThreshold_1) return;
  // The identifier is a string_view, which does not convert to std::string implicitly, hence the
  // explicit construction.
  if (AchievementsManager* manager = AchievementsManager::Instance())
    manager->ProgressAchievement(std::string(GPGSIds::achievement_hitman), 1.0f);
}
