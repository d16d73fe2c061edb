/*
 * Binds the achievement components to the names the registry knows them by, along with the fields
 * and operations reachable by name. The strings must match whatever refers to these components, so
 * renaming a C++ member does not require changing its string.
 */
#include "meta/achievements/AchievementsRegistration.h"

#include "engine/data/ComponentRegistry.h"
#include "meta/achievements/AchievementsEventHandler.h"
#include "meta/achievements/AchievementsManager.h"
#include "meta/achievements/EnemiesShotWithOneBullet.h"

void RegisterAchievementsComponents(engine::ComponentRegistry& registry) {
  // The field named "achievementsLibrary" is bound to the path string, not to the library object;
  // OnCreate uses that path to load the library.
  registry.Register<AchievementsManager>("AchievementsManager")
      .Field("achievementsLibrary", &AchievementsManager::achievementsLibraryPath)
      .Operation("SyncAchievementsWithGoogle", &AchievementsManager::SyncAchievementsWithGoogle);
  registry.Register<AchievementsEventHandler>("AchievementsEventHandler");
  // EnemyKilled is exposed by name, so it can be triggered without a direct C++ call.
  registry.Register<EnemiesShotWithOneBullet>("EnemiesShotWithOneBullet")
      .Operation("EnemyKilled", &EnemiesShotWithOneBullet::EnemyKilled);
}
