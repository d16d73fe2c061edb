#pragma once

#include <cmath>
#include <cstdint>
#include <string_view>

#include "engine/scene/Math.h"

namespace engine {

class Collider2D;
class Rigidbody2D;

// One bit per layer (0..31).
using LayerMask = std::uint32_t;
constexpr LayerMask ALL_LAYERS = 0xFFFFFFFFu;
constexpr LayerMask LayerBit(int layer) {
  return layer >= 0 && layer < 32 ? (1u << layer) : 0u;
}

enum class RigidbodyType2D { Dynamic = 0, Kinematic = 1, Static = 2 };
// Force: continuous, applied over the next step. Impulse: an instant change of momentum.
enum class ForceMode2D { Force = 0, Impulse = 1 };

struct PhysicsMaterial2D {
  float friction = 0.4f;
  float bounciness = 0.0f;
};

// An axis-aligned box in world units.
struct Bounds2D {
  Vec2 min;
  Vec2 max;
  Vec2 Center() const { return (min + max) * 0.5f; }
  Vec2 Size() const { return max - min; }
  bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
  bool Intersects(const Bounds2D& o) const {
    return min.x <= o.max.x && max.x >= o.min.x && min.y <= o.max.y && max.y >= o.min.y;
  }
};

// What a query looks at: the layers in `mask`, and trigger colliders unless `hitTriggers` is off.
struct QueryFilter {
  LayerMask mask = ALL_LAYERS;
  bool hitTriggers = true;
  QueryFilter(LayerMask m = ALL_LAYERS, bool triggers = true) : mask(m), hitTriggers(triggers) {}  // NOLINT
};

// A ray or shape cast hit. The pointers are valid until objects are next destroyed; an empty hit has
// no collider.
struct RaycastHit2D {
  Collider2D* collider = nullptr;
  Rigidbody2D* rigidbody = nullptr;
  Vec2 point;
  Vec2 normal;
  Vec2 centroid;  // where the cast shape's centre was at the hit
  float distance = 0.0f;
  float fraction = 0.0f;
  explicit operator bool() const { return collider != nullptr; }
};

// Closest points between two colliders; `distance` is negative when they overlap.
struct ColliderDistance2D {
  Vec2 pointA;
  Vec2 pointB;
  Vec2 normal;  // from A toward B
  float distance = 0.0f;
  bool isValid = false;
};

// Box2D aborts on NaN or infinite input, so every value from outside is checked first. A bad value
// is logged and the call that carried it does nothing.
bool PhysicsFinite(float value, std::string_view what);
bool PhysicsFinite(Vec2 value, std::string_view what);

}  // namespace engine
