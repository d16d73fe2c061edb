/*
 * Holds the settings and running state of an enemy whose place on its line is a single distance
 * between 0 and runDistance.
 */
#pragma once

#include "engine/scene/Handle.h"
#include "engine/scene/Math.h"
#include "gameplay/enemies/EnemyController.h"
#include "gameplay/enemies/WalkerMoveDirection.h"

namespace engine {
class Animator;
class Collider2D;
class Rigidbody2D;
}  // namespace engine

// An enemy pacing a straight line: near each end it brakes, turns round and runs back.
class RunnerEnemy : public EnemyController {
 public:
  static constexpr const char* TURN_TRIGGER = "TurnAround";

  float runDistance = 0.0f;
  float startPercent = 0.0f;
  // How close to the target end, in distance units, the turn is triggered.
  float stopAnimationDistance = 0.0f;
  WalkerMoveDirection startMoveDirection = WalkerMoveDirection::Forward;
  engine::ObjectRef graphicsObject;
  engine::Ref<engine::Animator> animator;
  float runSpeed = 1.75f;
  float stoppingSpeedMultiplier = 0.15f;

  // Sign is the heading, size is the share of runSpeed in use: 0.15 after braking, 1 after a turn.
  float moveDirection = 0.0f;
  float currentDistance = 0.0f;
  float targetDistance = 0.0f;
  bool waitForAnimation = false;
  engine::Vec2 leftMaxPos;
  engine::Vec2 rightMaxPos;
  engine::Ref<engine::Rigidbody2D> rigidbody;

  void OnCreate() override;
  void PhysicsTick() override;
  void OnValuesEdited();

  // Slows the runner without changing its heading, until the turn callback restores the size.
  void StopAnimationCallback() { moveDirection *= stoppingSpeedMultiplier; }
  void TurnAroundAnimationCallback();
  void OnBulletHitEnemy(engine::Collider2D& bullet);

 private:
  float TargetFor(float direction) const { return direction == -1.0f ? 0.0f : runDistance; }
};
