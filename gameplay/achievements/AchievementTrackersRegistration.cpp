/*
 * Registers the achievement components under their class names and lists the methods each one
 * offers as named operations.
 */
#include "gameplay/achievements/AchievementTrackersRegistration.h"

#include "engine/data/ComponentRegistry.h"
#include "gameplay/achievements/LevelHard23AchievementController.h"
#include "gameplay/achievements/SelfshotAchievementController.h"

void RegisterAchievementTrackersComponents(engine::ComponentRegistry& registry) {
  registry.Register<SelfshotAchievementController>("SelfshotAchievementController")
      .Operation("OnPlayerShoot", &SelfshotAchievementController::OnPlayerShoot);
  // The two operations differ in timing: OnBoxDestroyed waits BOX_DESTRUCTION_WAIT before it
  // checks the boxes, while CheckIfAllBoxesAreDestroyed checks at once.
  registry.Register<LevelHard23AchievementController>("LevelHard23AchievementController")
      .Operation("OnBoxDestroyed", &LevelHard23AchievementController::OnBoxDestroyed)
      .Operation("CheckIfAllBoxesAreDestroyed",
                 &LevelHard23AchievementController::CheckIfAllBoxesAreDestroyed);
}
