/*
 * Provides the small value types for positions, rotations and colours that the scene code passes
 * by value. The default values are meaningful: vectors start at zero, a quaternion as no rotation
 * and a colour as opaque white. Simple operations are inline here, and the longer rotation and
 * angle functions are in Math.cpp.
 */
#pragma once

#include <cmath>

namespace engine {

constexpr float PI = 3.14159265358979323846f;
// Multiply by this before calling the standard trigonometric functions, which take radians.
constexpr float DEG2RAD = PI / 180.0f;
constexpr float RAD2DEG = 180.0f / PI;

struct Vec2 {
  float x = 0.0f, y = 0.0f;

  constexpr Vec2() = default;
  constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}

  constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vec2 operator-() const { return {-x, -y}; }
  constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
  // The divisor is not checked, so it must not be zero. Normalized tests the length before
  // dividing for that reason.
  constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
  Vec2& operator+=(Vec2 o) { x += o.x; y += o.y; return *this; }
  Vec2& operator-=(Vec2 o) { x -= o.x; y -= o.y; return *this; }
  Vec2& operator*=(float s) { x *= s; y *= s; return *this; }
  // Compares components exactly, with no tolerance, so values reached by different calculations
  // may differ slightly and compare unequal.
  constexpr bool operator==(const Vec2&) const = default;

  float Length() const { return std::sqrt(x * x + y * y); }
  // Avoids the square root, which suits comparisons against a squared distance.
  constexpr float SqrLength() const { return x * x + y * y; }
  // A zero vector stays zero rather than turning into NaN.
  Vec2 Normalized() const {
    float len = Length();
    return len > 1e-6f ? Vec2{x / len, y / len} : Vec2{};
  }
  // False as soon as either component is infinite or NaN.
  bool IsFinite() const { return std::isfinite(x) && std::isfinite(y); }
};

constexpr Vec2 operator*(float s, Vec2 v) { return v * s; }
constexpr float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
// The z part of the 3D cross product. It is positive when b lies counter-clockwise from a with y
// pointing up, so (1, 0) and (0, 1) give 1.
constexpr float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }
inline float Distance(Vec2 a, Vec2 b) { return (a - b).Length(); }

struct Vec3 {
  float x = 0.0f, y = 0.0f, z = 0.0f;

  constexpr Vec3() = default;
  constexpr Vec3(float x_, float y_, float z_ = 0.0f) : x(x_), y(y_), z(z_) {}
  // Not explicit, so a Vec2 can be passed where a Vec3 is expected and lands at z = 0. The way
  // back must be asked for with XY, because it drops z.
  constexpr Vec3(Vec2 v, float z_ = 0.0f) : x(v.x), y(v.y), z(z_) {}

  constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
  constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
  constexpr Vec3 operator-() const { return {-x, -y, -z}; }
  constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
  constexpr Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
  Vec3& operator+=(Vec3 o) { x += o.x; y += o.y; z += o.z; return *this; }
  Vec3& operator-=(Vec3 o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
  constexpr bool operator==(const Vec3&) const = default;

  constexpr Vec2 XY() const { return {x, y}; }
  float Length() const { return std::sqrt(x * x + y * y + z * z); }
  Vec3 Normalized() const {
    float len = Length();
    return len > 1e-6f ? Vec3{x / len, y / len, z / len} : Vec3{};
  }
};

constexpr Vec3 operator*(float s, Vec3 v) { return v * s; }
constexpr float Dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
// Order matters, since swapping the arguments flips the sign. The x axis crossed with y gives z.
constexpr Vec3 Cross(Vec3 a, Vec3 b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
// Multiplies axis by axis, so (1, 2, 3) and (2, 2, 2) give (2, 4, 6).
constexpr Vec3 Scale(Vec3 a, Vec3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
inline float Distance(Vec3 a, Vec3 b) { return (a - b).Length(); }

struct Quat {
  // With w at 1, an empty {} is the identity, which Normalized and LookRotation return for
  // degenerate input.
  float x = 0.0f, y = 0.0f, z = 0.0f, w = 1.0f;

  static Quat Identity() { return {}; }
  static Quat AxisAngle(Vec3 axis, float degrees);
  // Euler angles in degrees, applied z, then x, then y.
  static Quat Euler(float xDeg, float yDeg, float zDeg);
  static Quat Euler(Vec3 deg) { return Euler(deg.x, deg.y, deg.z); }
  // The rotation whose forward (+z) looks along `forward` with `up` as near up as possible.
  static Quat LookRotation(Vec3 forward, Vec3 up = {0, 1, 0});

  // In a * b, b acts first, so a parent's rotation goes on the left of its child's.
  Quat operator*(const Quat& o) const;
  Vec3 Rotate(Vec3 v) const;
  // Only negates the vector part, which is the true inverse for unit quaternions alone.
  Quat Inverse() const { return {-x, -y, -z, w}; }
  Quat Normalized() const;
  // Euler angles in degrees, each in [0, 360).
  Vec3 EulerAngles() const;
  // Tests the four numbers, so q and -q compare unequal although Angle reports 0 degrees between
  // them.
  bool operator==(const Quat&) const = default;
};

float Angle(Quat a, Quat b);  // degrees between two rotations
// The factor t is not clamped, so values outside 0 to 1 extrapolate: Lerp(0, 10, 1.5) gives 15.
inline float Lerp(float a, float b, float t) { return a + (b - a) * t; }
inline Vec2 Lerp(Vec2 a, Vec2 b, float t) { return a + (b - a) * t; }
inline Vec3 Lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }
float Repeat(float t, float length);      // t wrapped into [0, length)
float DeltaAngle(float from, float to);   // shortest signed difference in degrees

struct Color {
  float r = 1.0f, g = 1.0f, b = 1.0f, a = 1.0f;
  constexpr bool operator==(const Color&) const = default;
  static constexpr Color White() { return {1, 1, 1, 1}; }
  static constexpr Color Black() { return {0, 0, 0, 1}; }
  // Transparent black, so blending from it towards a colour with Lerp brightens the channels as
  // well as raising alpha.
  static constexpr Color Clear() { return {0, 0, 0, 0}; }
};

inline Color Lerp(Color a, Color b, float t) {
  return {Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), Lerp(a.a, b.a, t)};
}

}  // namespace engine
