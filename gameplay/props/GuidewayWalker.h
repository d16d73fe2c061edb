#pragma once

#include <cstdint>

#include "engine/data/Event.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "gameplay/props/Guideway.h"

enum class WalkerMoveType { OneShot = 0, Reverse = 1, Loop = 2 };
enum class WalkerMoveDirection { Forward = 1, Stop = 0, Backwards = -1 };

// A kinematic body that travels along a guideway in physics steps and tells listeners after every move.
class GuidewayWalker : public engine::Component {
 public:
  static constexpr float epsilon = 0.001f;

  engine::Event<> WalkerMoved;
  engine::Ref<Guideway> guideway;
  WalkerMoveType moveType = WalkerMoveType::OneShot;
  float speed = 0.0f;  // path units per second; the top speed when smoothing
  WalkerMoveDirection startMoveDirection = WalkerMoveDirection::Forward;
  float startPosition = 0.0f;  // fraction of the path length
  bool moveSmoothing = false;
  std::int32_t moveDirection = 0;
  float distTraveled = 0.0f;
  engine::Ref<engine::Rigidbody2D> rigidbody;
  float smoothTime = 0.3f;
  float smoothingVelocity = 0.0f;

  void OnCreate() override { rigidbody = GetComponent<engine::Rigidbody2D>(); }
  void OnFirstFrame() override;
  void PhysicsTick() override;

  void UpdateStartPosition();
  void MoveForward() { moveDirection = 1; }
  void MoveBackwards() { moveDirection = -1; }
  void StopMove() { moveDirection = 0; }
  void SetSpeed(float value) { speed = value; }

 private:
  float NextDistance(float maxDistance);
  // The distance after the path's ends are applied; true when a loop wrapped to its other end.
  bool ApplyEnds(float& distance, float maxDistance);
  void MoveTo(engine::Vec2 point, bool jump);
};
