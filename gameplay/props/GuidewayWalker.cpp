/*
 * Moves an object along a guideway by tracking one number, the distance travelled. Each physics
 * step advances it, applies the rule for the path's ends, turns it into a world point, moves there
 * and raises WalkerMoved. A stopped walker, or one without a usable path, does none of this and
 * raises nothing.
 */
#include "gameplay/props/GuidewayWalker.h"

#include <algorithm>

#include "engine/platform/Time.h"
#include "engine/scene/SmoothDamp.h"
#include "engine/scene/Transform.h"

void GuidewayWalker::OnFirstFrame() {
  if (Guideway* way = guideway.Get()) {
    UpdateStartPosition();
    // Matches the position just set, so the first step continues from there.
    distTraveled = way->MaxDistance() * startPosition;
  }
  moveDirection = static_cast<std::int32_t>(startMoveDirection);
}

void GuidewayWalker::UpdateStartPosition() {
  Guideway* way = guideway.Get();
  // A path without corners has nowhere to put the walker.
  if (!way || way->PointsCount() == 0) return;
  GetTransform().SetPosition({way->GetPointAtDistance(startPosition * way->MaxDistance()), 0.0f});
}

void GuidewayWalker::PhysicsTick() {
  Guideway* way = guideway.Get();
  if (moveDirection == 0 || !way || way->PointsCount() == 0) return;
  const float maxDistance = way->MaxDistance();
  distTraveled = NextDistance(maxDistance);
  const bool jump = ApplyEnds(distTraveled, maxDistance);
  MoveTo(way->GetPointAtDistance(distTraveled), jump);
  WalkerMoved.Raise();
}

float GuidewayWalker::NextDistance(float maxDistance) {
  const float dt = engine::Time::FixedDeltaTime();
  // At speed 2 and a step of 0.02, going backwards changes the distance by -0.04.
  if (!moveSmoothing) return distTraveled + speed * dt * static_cast<float>(moveDirection);
  // Smoothing heads for the end of the path in the current direction and slows as it nears it.
  const float target = moveDirection == 1 ? maxDistance : 0.0f;
  return engine::SmoothDamp(distTraveled, target, smoothingVelocity, smoothTime, speed, dt);
}

bool GuidewayWalker::ApplyEnds(float& distance, float maxDistance) {
  switch (moveType) {
    case WalkerMoveType::Loop:
      // The margin matters with smoothing, which creeps towards the end and may not land on it
      // exactly.
      if (distance >= maxDistance - epsilon) {
        distance = 0.0f;
        return true;
      }
      if (distance <= epsilon) {
        distance = maxDistance;
        return true;
      }
      return false;
    case WalkerMoveType::Reverse:
      if (distance >= maxDistance - epsilon || distance <= epsilon) {
        moveDirection = -moveDirection;
        // Drops any overshoot: 10.03 on a path of length 10 becomes 10, and the way back starts
        // there.
        distance = std::clamp(distance, 0.0f, maxDistance);
      }
      return false;
    case WalkerMoveType::OneShot:
      // The direction is kept, so a walker resting at the end still raises WalkerMoved in each
      // step.
      distance = std::clamp(distance, 0.0f, maxDistance);
      return false;
  }
  return false;
}

void GuidewayWalker::MoveTo(engine::Vec2 point, bool jump) {
  engine::Rigidbody2D* body = rigidbody.Get();
  if (!body) {
    // Keeps the object's depth, whereas UpdateStartPosition sets it to 0.
    GetTransform().SetPosition({point, GetTransform().Position().z});
    return;
  }
  // A loop's wrap is a jump: swept by velocity it would cross the level, slowed by the step's travel cap.
  if (jump)
    body->SetPosition(point);
  else
    body->MovePosition(point);
}
