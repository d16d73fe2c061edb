/*
 * Slides a platform body along a rail and draws that rail. OnCreate treats the placed position as
 * one end and works out the middle of the travel; Move then compares the body's distance from the
 * middle with Distance on each physics tick and turns or stops it past an end. Looping platforms
 * get their velocity on the first frame, single-action ones when MovementAction is set.
 */
#include "gameplay/props/PlatformBehaviour.h"

#include <cmath>

#include "engine/platform/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"

void PlatformBehaviour::OnCreate() {
  engine::GameObject* platformObject = Object().FindDeepChild("Platform");
  engine::GameObject* railObject = Object().FindDeepChild("Rail");
  if (platformObject) {
    rig = platformObject->GetComponent<engine::Rigidbody2D>();
    platform = platformObject->Handle();
    startingRot = platformObject->GetTransform().EulerAngles();
    startingPos = platformObject->GetTransform().Position().XY();
  }
  if (railObject) rail = railObject->Handle();

  const float radians = static_cast<float>(Angle) * engine::DEG2RAD;
  direction = {std::cos(radians), std::sin(radians)};
  distanceBuffor = 0.0f;
  // The start is one end: from x = 0 with Distance 3 and Angle 0 the middle is 3 and the far end
  // 6.
  finishPos = startingPos + direction * Distance;
  // Only now, so the middle keeps the configured distance while the rail shrinks to nothing.
  if (!AllowMovement) {
    Distance = 0.0f;
    Angle = 0;
    movementSpeed = 0.0f;
  }
  if (!AllowRotation) rotationSpeed = 0.0f;

  directionRot = startingRot;
  directionRot.z +=
      rotationDirection ? static_cast<float>(rotationAngle) : -static_cast<float>(rotationAngle);
  finishRot = engine::Quat::Euler(directionRot);
  setRail();
}

void PlatformBehaviour::setRail() {
  engine::GameObject* railObject = rail.Get();
  if (!railObject) return;
  // Distance is half the travel, so a rail sprite 1 wide becomes 6 wide for Distance 3; centred on
  // the middle, it spans both ends.
  if (auto* sprite = railObject->GetComponent<engine::SpriteRenderer>()) sprite->size.x *= 2.0f * Distance;
  engine::Transform& t = railObject->GetTransform();
  // Uses Angle after OnCreate may have reset it to 0, so a platform without movement keeps its
  // rail unturned.
  t.SetRotation(engine::Quat::AxisAngle({0, 0, 1}, static_cast<float>(Angle)) * t.Rotation());
  t.SetPosition({finishPos, t.Position().z});
}

void PlatformBehaviour::OnFirstFrame() {
  if (SingleAction) return;
  engine::Rigidbody2D* body = rig.Get();
  if (!body) return;
  body->SetVelocity(TravelVelocity());
  body->AddTorque(rotationSpeed * 100.0f);
}

engine::Vec2 PlatformBehaviour::TravelVelocity() const {
  // The speed depends on the fixed step: at 0.02 s the factor is 2, so movementSpeed 3 gives 6
  // units per second.
  return direction * (engine::Time::FixedDeltaTime() * movementSpeed * 100.0f);
}

void PlatformBehaviour::Move() {
  engine::GameObject* platformObject = platform.Get();
  engine::Rigidbody2D* body = rig.Get();
  if (!platformObject || !body) return;
  actualPos = platformObject->GetTransform().Position().XY();
  distanceBuffor = engine::Distance(actualPos, finishPos);
  if (MovementAction) {
    body->SetVelocity(TravelVelocity());
    // Cleared after use, so one request sets the velocity once.
    MovementAction = false;
  }
  if (distanceBuffor > Distance + END_TOLERANCE) {
    if (SingleAction) {
      body->SetVelocity({});
    } else {
      body->SetVelocity(-TravelVelocity());
      // Flipped after the velocity is set, so the next turn sends the platform the other way
      // again.
      direction = -direction;
    }
  }
}
