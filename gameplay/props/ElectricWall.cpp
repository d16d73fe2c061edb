/*
 * Strings a beam from each post to the next and, on physics steps, sweeps a circle along the live
 * ones to alert laser effectors. OnCreate fixes the order of the posts, and their index in that
 * list is how a post later asks for its own update. The posts own the beam's look and on/off
 * state; this class supplies the geometry and the hit test.
 */
#include "gameplay/props/ElectricWall.h"

#include <cmath>

#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/GameObject.h"
#include "gameplay/props/ElectricWallSegment.h"
#include "gameplay/props/LaserBehaviour.h"

namespace {
engine::Vec2 PositionOf(const ElectricWallSegment& post) {
  return post.GetTransform().Position().XY();
}
}  // namespace

void ElectricWall::OnCreate() {
  segments.clear();
  for (ElectricWallSegment* post : Object().GetComponentsInChildren<ElectricWallSegment>())
    segments.emplace_back(post);
  const int n = SegmentCount();
  for (int i = 0; i < n; ++i) {
    SegmentAt(i)->segmentIndex = i;
    // The modulo also lays the closing beam from the last post to the first. On an open wall that
    // post is then marked as last, which hides the beam and keeps it out of the sweep.
    LayBeam(i, (i + 1) % n);
  }
  // A lone post has nothing to reach, so it never shows a beam.
  if (n > 0 && (!closed || n == 1)) SegmentAt(n - 1)->SetAsLastOnOpenPath();
}

// Gives null for an index out of range as well as for a post that no longer exists, so callers
// test one result.
ElectricWallSegment* ElectricWall::SegmentAt(int index) const {
  return index >= 0 && index < SegmentCount() ? segments[static_cast<std::size_t>(index)].Get() : nullptr;
}

void ElectricWall::LayBeam(int from, int to) {
  ElectricWallSegment* start = SegmentAt(from);
  const ElectricWallSegment* end = SegmentAt(to);
  if (!start || !end) return;
  // The length must be set before the shader values, which are read from the beam's size.
  start->UpdateElectricity(PositionOf(*start), PositionOf(*end));
  start->UpdateShaderValues();
}

void ElectricWall::PhysicsTick() {
  const int n = SegmentCount();
  for (int i = 0; i < n; ++i) {
    ElectricWallSegment* post = SegmentAt(i);
    const ElectricWallSegment* next = SegmentAt((i + 1) % n);
    // The beam belongs to its starting post, so that post's state alone decides whether it is
    // swept.
    if (post && next && post->IsActive()) SweepBeam(*post, *next);
  }
}

void ElectricWall::SweepBeam(ElectricWallSegment& from, const ElectricWallSegment& to) {
  const engine::Vec2 start = PositionOf(from);
  const engine::Vec2 along = PositionOf(to) - start;
  const int count =
      engine::PhysicsWorld::Of(GetScene())
          .CircleCastAll(start, killAreaSize, along.Normalized(), along.Length(), hits, killMask);
  // The hit buffer is shared by all beams and keeps older entries, so nothing past count may be
  // read.
  for (int h = 0; h < count; ++h) {
    engine::Collider2D* collider = hits[static_cast<std::size_t>(h)].collider;
    if (!collider) continue;
    // The search goes up through the parents, so a collider on a child still reaches an effector
    // higher up.
    if (auto* effector = collider->Object().GetComponentInParent<LaserEffector>())
      effector->OnLaserEnter(false);
  }
}

void ElectricWall::UpdateSegmentAt(int index) {
  const int n = SegmentCount();
  ElectricWallSegment* post = SegmentAt(index);
  if (!post || n < 2) return;
  const int prev = index == 0 ? n - 1 : index - 1;
  const int next = (index + 1) % n;
  const engine::Vec2 here = PositionOf(*post);
  const engine::Vec2 toNext = (PositionOf(*SegmentAt(next)) - here).Normalized();
  const engine::Vec2 toPrev = (PositionOf(*SegmentAt(prev)) - here).Normalized();
  const engine::Vec2 sum = toNext + toPrev;
  // The post's up axis is turned to the bisector of its neighbours: with one to the right and one
  // above, the sum (1, 1) gives 45 degrees, and less 90 the rotation is -45.
  const float angle = std::atan2(sum.y, sum.x) * engine::RAD2DEG - 90.0f;
  post->GetTransform().SetEulerAngles({0.0f, 0.0f, angle});
  // A moved post is the start of one beam and the end of another, so both are laid again.
  LayBeam(index, next);
  LayBeam(prev, index);
}
