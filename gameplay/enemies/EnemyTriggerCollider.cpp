#include "gameplay/enemies/EnemyTriggerCollider.h"

#include <algorithm>
#include <cmath>

#include "core/GameActions.h"
#include "core/GameData.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/Time.h"
#include "engine/scene/GameObject.h"

namespace {

// The zone hears of a bullet after the step that follows the overlap, so a fast bullet may be past
// the head by then; the head is tested against the path it flew over the two last steps.
constexpr float STEPS_FLOWN = 2.0f;

// Whether the box swept from `from` to `to` (a slab test on the head grown by the box's half size)
// touches the head.
bool SweepTouches(const engine::Bounds2D& head, const engine::Bounds2D& box, engine::Vec2 from,
                  engine::Vec2 to) {
  const engine::Vec2 half = box.Size() * 0.5f;
  const float lo[2] = {head.min.x - half.x, head.min.y - half.y};
  const float hi[2] = {head.max.x + half.x, head.max.y + half.y};
  const float start[2] = {from.x, from.y};
  const float delta[2] = {to.x - from.x, to.y - from.y};
  float enter = 0.0f;
  float leave = 1.0f;
  for (int axis = 0; axis < 2; ++axis) {
    if (std::fabs(delta[axis]) < 1e-9f) {
      if (start[axis] < lo[axis] || start[axis] > hi[axis]) return false;
      continue;
    }
    float t0 = (lo[axis] - start[axis]) / delta[axis];
    float t1 = (hi[axis] - start[axis]) / delta[axis];
    if (t0 > t1) std::swap(t0, t1);
    enter = std::max(enter, t0);
    leave = std::min(leave, t1);
    if (enter > leave) return false;
  }
  return true;
}

bool HitsHead(const engine::Collider2D& head, const engine::Collider2D& bullet) {
  const engine::Bounds2D box = bullet.Bounds();
  const engine::Rigidbody2D* body = bullet.AttachedRigidbody();
  if (!body) return head.Bounds().Intersects(box);
  const engine::Vec2 flown = body->Velocity() * (engine::Time::FixedDeltaTime() * STEPS_FLOWN);
  return SweepTouches(head.Bounds(), box, box.Center() - flown, box.Center());
}

}  // namespace

void EnemyTriggerCollider::OnZoneEnter(engine::Collider2D& other) {
  const engine::Collider2D* head = headshotCollider.Get();
  // A zone without a head reacts to every bullet.
  if (!head) gotShot = false;
  if (other.Object().Layer() != GameData::BULLET_LAYER() || gotShot) return;
  if (head && HitsHead(*head, other)) GameActions::OnEnemyHeadshot.Invoke();
  OnBulletHitEnemyTrigger.Raise(other);
  gotShot = canBeKilledWithBullets;
}
