#pragma once

// Engine-internal helpers shared by the physics sources; game code never includes Box2D.
#include <box2d/b2_distance.h>
#include <box2d/box2d.h>

#include "engine/physics/PhysicsTypes.h"
#include "engine/scene/Transform.h"

namespace engine {

inline b2Vec2 ToB2(Vec2 v) {
  return {v.x, v.y};
}
inline Vec2 FromB2(const b2Vec2& v) {
  return {v.x, v.y};
}

// A 2D pose read from an object: position, turn about z, and whatever turn about x and y the body
// must leave as it is.
struct BodyPose {
  Vec2 position;
  float angle = 0.0f;  // radians, in [-pi, pi)
  Quat residual;
  bool hasResidual = false;
};

BodyPose PoseOf(const Transform& transform);
// The rotation an object takes from a body angle, keeping its residual turn.
Quat RotationFromAngle(float radians, const Quat& residual, bool hasResidual);
// The same from a rotation's cosine and sine (Box2D keeps both), without another sincos.
Quat RotationFromCosSin(float c, float s, const Quat& residual, bool hasResidual);
// The pose as an affine map (no scale), and its inverse.
Affine PoseAffine(Vec2 position, float angle);
Affine InversePoseAffine(Vec2 position, float angle);

}  // namespace engine
