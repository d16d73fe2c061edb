#pragma once

#include "engine/scene/Handle.h"
#include "engine/scene/Math.h"

namespace engine {
class Collider2D;
class DistanceJoint2D;
class Rigidbody2D;
}  // namespace engine

// Ties bodies to one parent body with distance joints anchored where the parent is nearest them.
class JointsAttacher {
 public:
  JointsAttacher() = default;
  JointsAttacher(float maxJointDistance, float distanceScale, engine::Rigidbody2D* parentBody);

  float maxJointDistance = 0.0f;
  float distanceScale = 1.0f;
  engine::Ref<engine::Rigidbody2D> parentBody;

  // Null when the parent body is gone.
  engine::DistanceJoint2D* AttachBody(engine::Rigidbody2D& body, const engine::Collider2D& collider,
                                      engine::Vec2 offset = {});
};
