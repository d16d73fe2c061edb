#pragma once

#include <cstdint>

#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Math.h"

// A platform that slides to and fro along its rail and may spin; the descendant "Platform" carries the
// moving body, "Rail" the sized sprite of the track.
class PlatformBehaviour : public engine::Component {
 public:
  // Float rounding of the start's distance from the middle must not end a trip before it begins.
  static constexpr float END_TOLERANCE = 1e-4f;

  bool AllowMovement = false;
  bool AllowRotation = false;
  bool SingleAction = false;
  float Distance = 0.0f;   // half the travel
  std::int32_t Angle = 0;  // direction of travel, degrees
  float movementSpeed = 0.0f;
  float rotationSpeed = 0.0f;  // torque factor
  bool rotationDirection = false;
  std::int32_t rotationAngle = 0;
  engine::Vec2 direction;
  engine::Vec2 actualPos;
  engine::Vec2 startingPos;
  engine::Vec2 finishPos;  // the middle of the travel
  engine::Vec3 startingRot;
  engine::Vec3 directionRot;
  engine::Quat finishRot;
  float distanceBuffor = 0.0f;
  bool RotationAction = false;
  bool MovementAction = false;
  engine::ObjectRef rail;
  engine::ObjectRef platform;
  engine::Ref<engine::Rigidbody2D> rig;

  void OnCreate() override;
  void OnFirstFrame() override;
  void PhysicsTick() override { Move(); }

  void setRail();
  void Move();
  void PerformSingleAction() {
    RotationAction = true;
    MovementAction = true;
  }

 private:
  engine::Vec2 TravelVelocity() const;
};
