#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

namespace engine {
class GameObject;
}

// On the player's zone: tells the hub when a bullet comes back through the player. Blind for a moment
// after each shot, so the bullet leaving the gun does not count.
class SelfshotAchievementController : public engine::Component {
 public:
  static constexpr float BALL_TRIGGER_LOCK = 0.4f;

  bool ignoreBallCollision = true;

  void OnActivate() override;
  void OnDeactivate() override;
  void OnZoneEnter(engine::Collider2D& other) override;

  void OnPlayerShoot(engine::GameObject& fired);

 private:
  engine::Routine WaitToUnlockBallTrigger();
};
