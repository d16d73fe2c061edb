#pragma once

#include <algorithm>
#include <cmath>

#include "engine/scene/Math.h"

namespace engine {

// An axis-aligned rectangle: x, y is the lower-left corner (interface space has y up).
struct UiRect {
  float x = 0.0f, y = 0.0f, width = 0.0f, height = 0.0f;

  Vec2 Min() const { return {x, y}; }
  Vec2 Max() const { return {x + width, y + height}; }
  Vec2 Size() const { return {width, height}; }
  Vec2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
  bool Contains(Vec2 p) const { return p.x >= x && p.y >= y && p.x <= x + width && p.y <= y + height; }
  bool operator==(const UiRect&) const = default;
};

// A 2D affine map: p' = (a*x + c*y + tx, b*x + d*y + ty).
struct Matrix2D {
  float a = 1.0f, b = 0.0f, c = 0.0f, d = 1.0f, tx = 0.0f, ty = 0.0f;

  static Matrix2D Translate(Vec2 t) { return {1, 0, 0, 1, t.x, t.y}; }
  static Matrix2D Scale(Vec2 s) { return {s.x, 0, 0, s.y, 0, 0}; }
  static Matrix2D Rotate(float degrees) {
    const float r = degrees * DEG2RAD, cs = std::cos(r), sn = std::sin(r);
    return {cs, sn, -sn, cs, 0, 0};
  }
  Matrix2D operator*(const Matrix2D& o) const {
    return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
            b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
  }
  Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  float Determinant() const { return a * d - b * c; }
  // A flat (zero-scale) map inverts to nothing: `ok` is false then.
  Matrix2D Inverse(bool* ok = nullptr) const {
    const float det = Determinant();
    if (std::fabs(det) < 1e-12f) {
      if (ok) *ok = false;
      return {0, 0, 0, 0, 0, 0};
    }
    if (ok) *ok = true;
    const float inv = 1.0f / det;
    return {d * inv, -b * inv, -c * inv, a * inv, (c * ty - d * tx) * inv, (b * tx - a * ty) * inv};
  }
};

}  // namespace engine
