/*
 * Raises OnBallReturnThroughPlayer when an object on the bullet layer enters this component's
 * zone. Each shot sets a flag that makes the zone ignore entries, and a routine clears it after
 * BALL_TRIGGER_LOCK seconds.
 */
#include "gameplay/achievements/SelfshotAchievementController.h"

#include "core/GameActions.h"
#include "core/GameData.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/GameObject.h"

namespace {

Observable::Callback<engine::GameObject&> ShotListener(SelfshotAchievementController* self) {
  return Observable::Callback<engine::GameObject&>::Of(self, &SelfshotAchievementController::OnPlayerShoot);
}

}  // namespace

void SelfshotAchievementController::OnActivate() {
  GameActions::OnPlayerShoot.Register(ShotListener(this));
}

void SelfshotAchievementController::OnDeactivate() {
  GameActions::OnPlayerShoot.Unregister(ShotListener(this));
}

void SelfshotAchievementController::OnPlayerShoot(engine::GameObject&) {
  // The flag also starts out true, so no entry counts before a first shot has been fired and its
  // lock has ended.
  ignoreBallCollision = true;
  StartRoutine(WaitToUnlockBallTrigger());
}

engine::Routine SelfshotAchievementController::WaitToUnlockBallTrigger() {
  co_await engine::WaitSeconds(BALL_TRIGGER_LOCK);
  ignoreBallCollision = false;
}

void SelfshotAchievementController::OnZoneEnter(engine::Collider2D& other) {
  // Other layers are ignored, so the player's own parts or props entering the zone raise nothing.
  if (ignoreBallCollision || other.Object().Layer() != GameData::BULLET_LAYER()) return;
  if (GameActions::OnBallReturnThroughPlayer.HasListeners()) GameActions::OnBallReturnThroughPlayer.Invoke();
}
