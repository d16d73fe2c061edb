/*
 * Converts between the engine's 3D transforms and the flat position and angle Box2D works with.
 * PoseOf splits a rotation into a turn about z and a residual tilt, and the RotationFrom functions
 * join the two again, so a simulated body keeps its tilt. The affine pair maps between body space
 * and world space.
 */
#include "engine/physics/B2Util.h"

#include "engine/platform/Log.h"

namespace engine {

bool PhysicsFinite(float value, std::string_view what) {
  if (std::isfinite(value)) return true;
  Log::Error("physics: ignored a non-finite " + std::string(what));
  return false;
}

bool PhysicsFinite(Vec2 value, std::string_view what) {
  if (value.IsFinite()) return true;
  Log::Error("physics: ignored a non-finite " + std::string(what));
  return false;
}

BodyPose PoseOf(const Transform& transform) {
  BodyPose pose;
  pose.position = transform.Position().XY();
  Quat q = transform.Rotation();
  if (std::fabs(q.x) < 1e-6f && std::fabs(q.y) < 1e-6f) {
    pose.angle = 2.0f * std::atan2(q.z, q.w);
  } else {
    Vec3 euler = q.EulerAngles();
    pose.angle = euler.z * DEG2RAD;
    pose.residual = Quat::Euler(euler.x, euler.y, 0.0f);
    pose.hasResidual = true;
  }
  // A quaternion and its negative are the same turn but give angles 2 pi apart. Twice atan2 lies
  // within 2 pi of zero, so one step is enough: -3/2 pi becomes pi/2, and pi becomes -pi.
  if (pose.angle >= PI) pose.angle -= 2.0f * PI;
  if (pose.angle < -PI) pose.angle += 2.0f * PI;
  return pose;
}

Quat RotationFromAngle(float radians, const Quat& residual, bool hasResidual) {
  float half = radians * 0.5f;
  Quat z{0.0f, 0.0f, std::sin(half), std::cos(half)};
  return hasResidual ? (residual * z).Normalized() : z;
}

Quat RotationFromCosSin(float c, float s, const Quat& residual, bool hasResidual) {
  // Half-angle identities; the larger of the two parts is taken from its root for precision.
  Quat z;
  // The split keeps the divisor away from zero: w is above 0.5 here, and z is at least 0.866 in
  // size in the other branch. A half turn (c = -1, s = 0) gives z = 1, w = 0.
  if (c > -0.5f) {
    z.w = std::sqrt(0.5f * (1.0f + c));
    z.z = s / (2.0f * z.w);
  } else {
    z.z = std::copysign(std::sqrt(0.5f * (1.0f - c)), s);
    z.w = s / (2.0f * z.z);
  }
  return hasResidual ? (residual * z).Normalized() : z;
}

Affine PoseAffine(Vec2 position, float angle) {
  Affine a;
  float c = std::cos(angle), s = std::sin(angle);
  a.m[0][0] = c;
  a.m[0][1] = -s;
  a.m[1][0] = s;
  a.m[1][1] = c;
  a.t = Vec3(position);
  return a;
}

Affine InversePoseAffine(Vec2 position, float angle) {
  Affine a;
  float c = std::cos(angle), s = std::sin(angle);
  a.m[0][0] = c;
  a.m[0][1] = s;
  a.m[1][0] = -s;
  a.m[1][1] = c;
  // The inverse turns the negated position back by the angle: for position (3, 0) and a quarter
  // turn this is (0, 3), which takes (3, 0) to the origin.
  a.t = Vec3(-(c * position.x + s * position.y), s * position.x - c * position.y, 0.0f);
  return a;
}

}  // namespace engine
