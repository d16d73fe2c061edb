#pragma once

#include "engine/physics/Joint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Math.h"

namespace engine {
class Collider2D;
}

// Ties bodies to one parent body with distance joints anchored at the parent's point nearest to them.
class JointsAttacher {
 public:
  float maxJointDistance = 0.0f;
  float distanceScale = 1.0f;
  engine::Ref<engine::Rigidbody2D> parentBody;

  JointsAttacher() = default;
  JointsAttacher(float maxDistance, float scale, engine::Rigidbody2D* parent)
      : maxJointDistance(maxDistance), distanceScale(scale), parentBody(parent) {}

  // A new joint on the parent's object; null when the parent is gone.
  engine::DistanceJoint2D* AttachBody(engine::Rigidbody2D& body, const engine::Collider2D& collider,
                                      engine::Vec2 offset = {});

 private:
  engine::Vec2 ClosestPointTo(const engine::Rigidbody2D& parent, const engine::Collider2D& collider) const;
};
