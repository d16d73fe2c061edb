#pragma once

#include <array>

#include "engine/physics/PhysicsTypes.h"

namespace engine {

class GameObject;

struct ContactPoint2D {
  Vec2 point;
  Vec2 normal;  // from the other collider toward the receiver
  float separation = 0.0f;
};

// One contact notice as its receiver sees it. The pointers are valid during the notice only; keep a
// Ref to anything needed later.
struct Contact2D {
  Collider2D* collider = nullptr;  // the receiver's collider
  Collider2D* otherCollider = nullptr;
  Rigidbody2D* rigidbody = nullptr;  // the body the receiver's collider belongs to (none when static)
  Rigidbody2D* otherRigidbody = nullptr;
  std::array<ContactPoint2D, 2> points{};
  int pointCount = 0;
  Vec2 normal;  // from the other collider toward the receiver
  // Velocity of the receiver relative to the other collider at the first point; for a begin it is
  // taken before the solver resolves the impact.
  Vec2 relativeVelocity;

  GameObject& OtherObject() const;
  float RelativeSpeed() const { return relativeVelocity.Length(); }
};

}  // namespace engine
