/*
 * Implements the rotation and angle arithmetic, with degrees at the interface and radians inside.
 * Rotations are quaternions expected to have unit length, and products apply the right-hand factor
 * first. Degenerate input such as a zero direction gets a fixed result in place of NaN.
 */
#include "engine/scene/Math.h"

#include <algorithm>

namespace engine {

// A turn of 90 degrees about y uses a half angle of 45 and gives about (0, 0.707, 0, 0.707).
Quat Quat::AxisAngle(Vec3 axis, float degrees) {
  Vec3 n = axis.Normalized();
  float half = degrees * DEG2RAD * 0.5f;
  float s = std::sin(half);
  return {n.x * s, n.y * s, n.z * s, std::cos(half)};
}

Quat Quat::Euler(float xDeg, float yDeg, float zDeg) {
  // Order y * x * z: roll about z first, then pitch, then yaw.
  return AxisAngle({0, 1, 0}, yDeg) * AxisAngle({1, 0, 0}, xDeg) * AxisAngle({0, 0, 1}, zDeg);
}

Quat Quat::LookRotation(Vec3 forward, Vec3 up) {
  Vec3 f = forward.Normalized();
  if (f.Length() < 1e-6f) return {};
  Vec3 r = Cross(up, f).Normalized();
  // When up is parallel to forward their cross product vanishes, so the x axis stands in for up.
  if (r.Length() < 1e-6f) r = Cross(Vec3{1, 0, 0}, f).Normalized();
  Vec3 u = Cross(f, r);
  // Rotation matrix columns r, u, f to a quaternion.
  float m00 = r.x, m01 = u.x, m02 = f.x;
  float m10 = r.y, m11 = u.y, m12 = f.y;
  float m20 = r.z, m21 = u.z, m22 = f.z;
  float trace = m00 + m11 + m22;
  Quat q;
  // Each branch divides by four times one quaternion component, chosen so that the divisor stays
  // well away from zero. Looking along -z gives diagonal -1, 1, -1, so the y branch runs with s =
  // 4 and yields (0, 1, 0, 0).
  if (trace > 0.0f) {
    float s = std::sqrt(trace + 1.0f) * 2.0f;
    q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
  } else if (m00 > m11 && m00 > m22) {
    float s = std::sqrt(1.0f + m00 - m11 - m22) * 2.0f;
    q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
  } else if (m11 > m22) {
    float s = std::sqrt(1.0f + m11 - m00 - m22) * 2.0f;
    q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
  } else {
    float s = std::sqrt(1.0f + m22 - m00 - m11) * 2.0f;
    q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
  }
  return q.Normalized();
}

Quat Quat::operator*(const Quat& o) const {
  return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y - x * o.z + y * o.w + z * o.x,
          w * o.z + x * o.y - y * o.x + z * o.w, w * o.w - x * o.x - y * o.y - z * o.z};
}

// Equals q * v * inverse(q) for a unit quaternion, without building the two products.
Vec3 Quat::Rotate(Vec3 v) const {
  Vec3 u{x, y, z};
  Vec3 t = Cross(u, v) * 2.0f;
  return v + t * w + Cross(u, t);
}

Quat Quat::Normalized() const {
  float len = std::sqrt(x * x + y * y + z * z + w * w);
  if (len < 1e-9f) return {};
  return {x / len, y / len, z / len, w / len};
}

static float Wrap360(float deg) {
  float r = std::fmod(deg, 360.0f);
  if (r < 0.0f) r += 360.0f;
  // A tiny negative remainder plus 360 can round to exactly 360, which must become 0.
  if (r >= 360.0f) r -= 360.0f;
  return r;
}

Vec3 Quat::EulerAngles() const {
  // Inverse of Euler(): q = Ry * Rx * Rz.
  float sinX = 2.0f * (w * x - y * z);
  sinX = std::clamp(sinX, -1.0f, 1.0f);
  float ex, ey, ez;
  // Close to straight up or down, yaw and roll turn about the same axis and cannot be told apart.
  // Roll is set to 0 and yaw takes the whole turn.
  if (std::fabs(sinX) > 0.9999f) {
    ex = std::copysign(90.0f, sinX);
    ey = std::atan2(-2.0f * (x * z - w * y), 1.0f - 2.0f * (y * y + z * z)) * RAD2DEG;
    ez = 0.0f;
  } else {
    ex = std::asin(sinX) * RAD2DEG;
    ey = std::atan2(2.0f * (x * z + w * y), 1.0f - 2.0f * (x * x + y * y)) * RAD2DEG;
    ez = std::atan2(2.0f * (x * y + w * z), 1.0f - 2.0f * (x * x + z * z)) * RAD2DEG;
  }
  return {Wrap360(ex), Wrap360(ey), Wrap360(ez)};
}

float Angle(Quat a, Quat b) {
  // The absolute value is needed because q and -q are the same rotation.
  float d = std::fabs(a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w);
  return 2.0f * std::acos(std::min(d, 1.0f)) * RAD2DEG;
}

float Repeat(float t, float length) {
  if (length <= 0.0f) return 0.0f;
  // Using floor makes negative input wrap upwards, so -90 with length 360 gives 270.
  return std::clamp(t - std::floor(t / length) * length, 0.0f, length);
}

// From 350 to 10 the wrapped difference is 20. From 10 to 350 it is 340, which becomes -20.
// Exactly half a turn stays +180.
float DeltaAngle(float from, float to) {
  float d = Repeat(to - from, 360.0f);
  return d > 180.0f ? d - 360.0f : d;
}

}  // namespace engine
