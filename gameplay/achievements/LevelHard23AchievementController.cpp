/*
 * Unlocks one achievement when no standing box is left in the scene. Each destroyed box starts a
 * short wait and then a check of the remaining boxes. The component removes itself after the
 * unlock, or on creation if the achievement is already unlocked.
 */
#include "gameplay/achievements/LevelHard23AchievementController.h"

#include <string>

#include "core/GameActions.h"
#include "engine/platform/Log.h"
#include "engine/scene/Scene.h"
#include "gameplay/props/DestructibleBox.h"
#include "meta/achievements/AchievementProgress.h"
#include "meta/achievements/AchievementsManager.h"
#include "meta/achievements/GPGSIds.h"

namespace {

const std::string ACHIEVEMENT_ID(GPGSIds::achievement_master_of_disaster);

// Adding and removing both build the callback here, from the same object and method, so that
// removal matches what was added.
Observable::Callback<> BoxListener(LevelHard23AchievementController* self) {
  return Observable::Callback<>::Of(self, &LevelHard23AchievementController::OnBoxDestroyed);
}

}  // namespace

void LevelHard23AchievementController::OnCreate() {
  AchievementsManager* manager = AchievementsManager::Instance();
  const AchievementSaveData* record = manager ? manager->GetAchievementSaveData(ACHIEVEMENT_ID) : nullptr;
  if (record && AchievementProgress::IsUnlocked(*record)) RemoveSelf();
}

void LevelHard23AchievementController::OnActivate() {
  // OnCreate may already have called RemoveSelf, and such a component must not start listening.
  if (!removed) GameActions::OnBoxDestroyed.Add(BoxListener(this));
}

void LevelHard23AchievementController::OnDeactivate() {
  GameActions::OnBoxDestroyed.Remove(BoxListener(this));
}

void LevelHard23AchievementController::OnBoxDestroyed() {
  StartRoutine(WaitForBoxObjectDestruction());
}

engine::Routine LevelHard23AchievementController::WaitForBoxObjectDestruction() {
  co_await engine::WaitSeconds(BOX_DESTRUCTION_WAIT);
  CheckIfAllBoxesAreDestroyed();
}

void LevelHard23AchievementController::CheckIfAllBoxesAreDestroyed() {
  if (removed) return;
  for (const DestructibleBox* box : GetScene().FindObjectsOfType<DestructibleBox>())
    if (!box->Object().IsDestroying()) return;
  if (AchievementsManager* manager = AchievementsManager::Instance())
    manager->UnlockAchievement(ACHIEVEMENT_ID);
  engine::Log::Info("Achievement Unlocked");
  RemoveSelf();
}

void LevelHard23AchievementController::RemoveSelf() {
  // Set first, because waits started by other boxes may still be running; their checks then stop
  // at once and do not unlock twice.
  removed = true;
  GameActions::OnBoxDestroyed.Remove(BoxListener(this));
  GetScene().Destroy(this);
}
