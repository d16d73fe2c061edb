#pragma once

#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/Math.h"

// How grenades and chairs leave the hand: the vector as an impulse, spinning away from the throw, so a
// throw to the right turns clockwise.
namespace ThrowSpin {

inline void Throw(engine::Rigidbody2D& body, engine::Vec3 vector, float rotationSpeed) {
  body.AddForce(vector.XY(), engine::ForceMode2D::Impulse);
  const float side = vector.x > 0.0f ? 1.0f : (vector.x < 0.0f ? -1.0f : 0.0f);
  body.SetAngularVelocity(-side * rotationSpeed);
}

}  // namespace ThrowSpin
