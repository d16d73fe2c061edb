#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/physics/PhysicsTypes.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

class b2Body;
class b2Fixture;

namespace engine {

class PhysicsWorld;
class Rigidbody2D;
class Collider2D;

namespace detail {
// What each Box2D fixture carries: its collider and the layer the contact filter tests.
struct FixtureTag {
  Collider2D* collider = nullptr;
  int layer = 0;
};
}  // namespace detail

// One convex piece of a collider in the frame of the body that holds it.
struct ShapePiece {
  enum class Kind { Circle, Polygon, Edge };
  Kind kind = Kind::Polygon;
  Vec2 center;  // circles
  float radius = 0.0f;
  std::array<Vec2, 8> points{};  // polygons (3..8) and edges (2)
  int count = 0;
};

// A shape in the world. It joins the nearest body on its object or an ancestor; with none it is
// static where its object stands. Disabling it removes its shapes (touching pairs get their end).
class Collider2D : public Component {
 public:
  // Designer fields; use the setters at run time.
  bool isTrigger = false;
  Vec2 offset;
  PhysicsMaterial2D material;

  void OnActivate() override;
  void OnDeactivate() override;
  void OnRemoved() override;

  bool IsTrigger() const { return isTrigger; }
  void SetTrigger(bool trigger);
  Vec2 Offset() const { return offset; }
  void SetOffset(Vec2 value);
  const PhysicsMaterial2D& Material() const { return material; }
  void SetMaterial(PhysicsMaterial2D value);

  // The body it belongs to; none when it is static on its own.
  Rigidbody2D* AttachedRigidbody() const { return attached_; }
  // In the world now (enabled, active, with a usable shape).
  bool HasShapes() const { return !fixtures_.empty(); }
  int PieceCount() const { return static_cast<int>(fixtures_.size()); }
  // World-space box around the shape as its object stands now; also for a disabled collider.
  Bounds2D Bounds() const;
  bool OverlapPoint(Vec2 point) const;

  // Builds the pieces in the frame given by `toFrame` (collider object space to target space).
  virtual void BuildPieces(const Affine& toFrame, std::vector<ShapePiece>& out) const = 0;

 protected:
  // Shapes changed: rebuild them where they are.
  void Rebuild();
  static Vec2 Map(const Affine& toFrame, Vec2 p) { return toFrame.Point(Vec3(p)).XY(); }
  static float RadiusScale(const Affine& toFrame);

 private:
  friend class PhysicsWorld;
  friend class Rigidbody2D;
  friend class ContactTracker;
  friend class Effector2D;
  friend class WorldListeners;

  void Attach();
  void Detach();
  void CheckMoved();  // watched colliders, before each step
  void Refilter();
  std::uint64_t PoseEpoch() const;

  PhysicsWorld* world_ = nullptr;
  detail::FixtureTag tag_;
  std::vector<b2Fixture*> fixtures_;
  b2Body* holder_ = nullptr;  // the b2Body carrying the fixtures
  bool ownBody_ = false;      // holder_ is this collider's own static body
  Rigidbody2D* attached_ = nullptr;
  bool live_ = false;  // between OnActivate and OnDeactivate
  bool watched_ = false;
  std::uint64_t builtEpoch_ = 0;
  Vec3 builtScale_;
  Quat builtResidual_;
};

}  // namespace engine
