/*
 * Composes local position, rotation and scale into cached world matrices, built lazily by walking
 * up the parents. Setters write local values, then mark the transform and its descendants dirty;
 * the next World() call rebuilds what it needs. Moves made by code also take a new change epoch,
 * while poses from physics only dirty the caches.
 */
#include "engine/scene/Transform.h"

#include <algorithm>

#include "engine/scene/GameObject.h"

namespace engine {

Affine Affine::FromTRS(Vec3 position, Quat rotation, Vec3 scale) {
  Affine a;
  // Each column is a scaled axis after rotation, so a point is scaled first, then rotated, then
  // moved.
  Vec3 cols[3] = {rotation.Rotate({scale.x, 0, 0}), rotation.Rotate({0, scale.y, 0}),
                  rotation.Rotate({0, 0, scale.z})};
  for (int c = 0; c < 3; ++c) {
    a.m[0][c] = cols[c].x;
    a.m[1][c] = cols[c].y;
    a.m[2][c] = cols[c].z;
  }
  a.t = position;
  return a;
}

Affine Affine::operator*(const Affine& o) const {
  Affine r;
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) r.m[i][j] = m[i][0] * o.m[0][j] + m[i][1] * o.m[1][j] + m[i][2] * o.m[2][j];
  // The product applies `o` first and this transform second, so a parent goes on the left.
  r.t = Point(o.t);
  return r;
}

Vec3 Affine::Vector(Vec3 v) const {
  return {m[0][0] * v.x + m[0][1] * v.y + m[0][2] * v.z, m[1][0] * v.x + m[1][1] * v.y + m[1][2] * v.z,
          m[2][0] * v.x + m[2][1] * v.y + m[2][2] * v.z};
}

Vec3 Affine::Point(Vec3 p) const {
  return Vector(p) + t;
}

Affine Affine::Inverse() const {
  const float(*a)[3] = m;
  float det = a[0][0] * (a[1][1] * a[2][2] - a[1][2] * a[2][1]) -
              a[0][1] * (a[1][0] * a[2][2] - a[1][2] * a[2][0]) +
              a[0][2] * (a[1][0] * a[2][1] - a[1][1] * a[2][0]);
  Affine r;
  // A zero scale cannot be undone; keep the identity rather than dividing by zero.
  if (std::fabs(det) < 1e-12f) {
    r.t = -t;
    return r;
  }
  float inv = 1.0f / det;
  r.m[0][0] = (a[1][1] * a[2][2] - a[1][2] * a[2][1]) * inv;
  r.m[0][1] = (a[0][2] * a[2][1] - a[0][1] * a[2][2]) * inv;
  r.m[0][2] = (a[0][1] * a[1][2] - a[0][2] * a[1][1]) * inv;
  r.m[1][0] = (a[1][2] * a[2][0] - a[1][0] * a[2][2]) * inv;
  r.m[1][1] = (a[0][0] * a[2][2] - a[0][2] * a[2][0]) * inv;
  r.m[1][2] = (a[0][2] * a[1][0] - a[0][0] * a[1][2]) * inv;
  r.m[2][0] = (a[1][0] * a[2][1] - a[1][1] * a[2][0]) * inv;
  r.m[2][1] = (a[0][1] * a[2][0] - a[0][0] * a[2][1]) * inv;
  r.m[2][2] = (a[0][0] * a[1][1] - a[0][1] * a[1][0]) * inv;
  // Undoing p = M*v + t gives v = M⁻¹*p - M⁻¹*t, so the matrix part must be filled in before this
  // line.
  r.t = -r.Vector(t);
  return r;
}

Transform* Transform::Parent() const {
  GameObject* p = owner_->Parent();
  return p ? &p->GetTransform() : nullptr;
}

const Affine& Transform::World() const {
  if (worldDirty_) {
    Affine local = Affine::FromTRS(localPosition_, localRotation_, localScale_);
    Transform* parent = Parent();
    // The recursion cleans the ancestors first, which keeps a clean transform from sitting under a
    // dirty one; InvalidateWorld relies on that.
    world_ = parent ? parent->World() * local : local;
    worldDirty_ = false;
    inverseValid_ = false;
  }
  return world_;
}

const Affine& Transform::WorldInverse() const {
  const Affine& world = World();
  if (!inverseValid_) {
    worldInverse_ = world.Inverse();
    inverseValid_ = true;
  }
  return worldInverse_;
}

float Transform::WorldZ() const {
  if (!worldDirty_) return world_.t.z;
  // The depth alone, without building this transform's matrix.
  Transform* parent = Parent();
  return parent ? parent->World().Point(localPosition_).z : localPosition_.z;
}

Quat Transform::Rotation() const {
  Transform* parent = Parent();
  // Built from the quaternions along the chain rather than the world matrix, so scale cannot
  // distort it. It is not cached: each call walks to the root.
  return parent ? (parent->Rotation() * localRotation_).Normalized() : localRotation_;
}

Vec3 Transform::LossyScale() const {
  Transform* parent = Parent();
  return parent ? Scale(parent->LossyScale(), localScale_) : localScale_;
}

std::uint64_t Transform::ChainChangeEpoch() const {
  std::uint64_t epoch = changeEpoch_;
  // Moving a parent raises only the parent's own epoch. With a child at 3 and its parent at 7, the
  // child's chain reports 7.
  for (Transform* p = Parent(); p; p = p->Parent()) epoch = std::max(epoch, p->changeEpoch_);
  return epoch;
}

void Transform::InvalidateWorld() {
  // A dirty transform never has a clean descendant, so the walk can stop there.
  if (worldDirty_) return;
  worldDirty_ = true;
  for (GameObject* child : owner_->Children()) child->GetTransform().InvalidateWorld();
}

// Unlike InvalidateWorld, this goes on to the children even when this transform is already dirty.
void Transform::DirtySubtree() {
  worldDirty_ = true;
  for (GameObject* child : owner_->Children()) child->GetTransform().InvalidateWorld();
}

void Transform::MarkMoved() {
  // One counter serves all transforms, so a later move has the larger epoch wherever it happens; 0
  // means not yet moved by code.
  changeEpoch_ = ++nextEpoch_;
  DirtySubtree();
}

void Transform::SetLocalPosition(Vec3 p) {
  localPosition_ = p;
  MarkMoved();
}

void Transform::SetLocalRotation(Quat q) {
  localRotation_ = q.Normalized();
  MarkMoved();
}

void Transform::SetLocalScale(Vec3 s) {
  localScale_ = s;
  MarkMoved();
}

// Writes only the local values. The caller must dirty the subtree afterwards, or World() keeps
// returning the old matrix.
void Transform::SetWorldPose(Vec3 p, Quat q) {
  Transform* parent = Parent();
  if (parent) {
    localPosition_ = parent->WorldInverse().Point(p);
    localRotation_ = (parent->Rotation().Inverse() * q).Normalized();
  } else {
    localPosition_ = p;
    localRotation_ = q.Normalized();
  }
}

void Transform::SetPosition(Vec3 p) {
  Transform* parent = Parent();
  localPosition_ = parent ? parent->WorldInverse().Point(p) : p;
  MarkMoved();
}

void Transform::SetRotation(Quat q) {
  Transform* parent = Parent();
  localRotation_ = (parent ? parent->Rotation().Inverse() * q : q).Normalized();
  MarkMoved();
}

void Transform::SetPositionAndRotation(Vec3 p, Quat q) {
  SetWorldPose(p, q);
  MarkMoved();
}

void Transform::SetUp(Vec3 up) {
  Vec3 u = up.Normalized();
  if (u.Length() < 1e-6f) return;
  // The angle is measured from +Y about Z: up (1, 0) gives atan2(-1, 0), or -90 degrees, and up
  // (0, 1) gives 0. The z part does not affect the angle.
  SetRotation(Quat::AxisAngle({0, 0, 1}, std::atan2(-u.x, u.y) * RAD2DEG));
}

void Transform::SetWorldPoseFromPhysics(Vec2 p, Quat q) {
  // The depth is read before the local position is overwritten, since physics supplies only x and
  // y.
  SetWorldPose(Vec3(p, WorldZ()), q);
  DirtySubtree();
}

}  // namespace engine
