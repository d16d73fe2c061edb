#pragma once

#include <cstdint>

#include "engine/scene/Math.h"

namespace engine {

class GameObject;

// An affine 3D transform: rotation-scale matrix plus translation.
struct Affine {
  float m[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
  Vec3 t;

  static Affine FromTRS(Vec3 position, Quat rotation, Vec3 scale);
  Affine operator*(const Affine& o) const;
  Vec3 Point(Vec3 p) const;
  Vec3 Vector(Vec3 v) const;
  Affine Inverse() const;
};

// Position, rotation and scale of an object, local to its parent. World values are cached and
// recomputed when this transform or an ancestor changes.
class Transform {
 public:
  explicit Transform(GameObject& owner) : owner_(&owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  GameObject& Object() const { return *owner_; }
  Transform* Parent() const;

  Vec3 LocalPosition() const { return localPosition_; }
  Quat LocalRotation() const { return localRotation_; }
  Vec3 LocalScale() const { return localScale_; }
  Vec3 LocalEulerAngles() const { return localRotation_.EulerAngles(); }
  void SetLocalPosition(Vec3 p);
  void SetLocalRotation(Quat q);
  void SetLocalScale(Vec3 s);
  void SetLocalEulerAngles(Vec3 deg) { SetLocalRotation(Quat::Euler(deg)); }

  Vec3 Position() const { return World().t; }
  Quat Rotation() const;
  Vec3 EulerAngles() const { return Rotation().EulerAngles(); }
  Vec3 LossyScale() const;
  void SetPosition(Vec3 p);
  void SetRotation(Quat q);
  void SetEulerAngles(Vec3 deg) { SetRotation(Quat::Euler(deg)); }
  void SetPositionAndRotation(Vec3 p, Quat q);

  Vec3 Right() const { return Rotation().Rotate({1, 0, 0}); }
  Vec3 Up() const { return Rotation().Rotate({0, 1, 0}); }
  Vec3 Forward() const { return Rotation().Rotate({0, 0, 1}); }
  void SetUp(Vec3 up);

  Vec3 TransformPoint(Vec3 p) const { return World().Point(p); }
  Vec3 InverseTransformPoint(Vec3 p) const { return WorldInverse().Point(p); }
  Vec3 TransformDirection(Vec3 d) const { return Rotation().Rotate(d); }
  Vec3 InverseTransformDirection(Vec3 d) const { return Rotation().Inverse().Rotate(d); }
  Vec3 TransformVector(Vec3 v) const { return World().Vector(v); }

  void Translate(Vec3 delta) { SetPosition(Position() + delta); }
  void Rotate(float zDegrees) { SetLocalRotation(localRotation_ * Quat::AxisAngle({0, 0, 1}, zDegrees)); }

  const Affine& World() const;
  // The inverse of World(), kept until this transform or an ancestor changes.
  const Affine& WorldInverse() const;

  // Raised by code that moves the object; physics compares it to re-sync bodies beneath a moved object.
  std::uint64_t ChangeEpoch() const { return changeEpoch_; }
  // The newest change epoch of this transform and its ancestors.
  std::uint64_t ChainChangeEpoch() const;
  // Physics writes body poses back through here, which does not count as a move by code; the object
  // keeps its depth.
  void SetWorldPoseFromPhysics(Vec2 p, Quat q);

 private:
  friend class GameObject;
  void MarkMoved();
  void InvalidateWorld();
  void DirtySubtree();
  void SetWorldPose(Vec3 p, Quat q);
  float WorldZ() const;

  GameObject* owner_;
  Vec3 localPosition_;
  Quat localRotation_;
  Vec3 localScale_{1, 1, 1};
  mutable Affine world_;
  mutable Affine worldInverse_;
  mutable bool worldDirty_ = true;
  mutable bool inverseValid_ = false;
  std::uint64_t changeEpoch_ = 0;
  static inline std::uint64_t nextEpoch_ = 0;
};

}  // namespace engine
