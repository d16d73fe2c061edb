/*
 * Moves an enemy back and forth on a segment by tracking one number, the distance from its start
 * point. Each physics step places the body from that distance, advances it, and fires the turn
 * trigger once the target end is near. The turn callback then reverses the direction, mirrors the
 * graphics and picks the other end, which re-arms the trigger.
 */
#include "gameplay/enemies/RunnerEnemy.h"

#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/Log.h"
#include "engine/platform/Time.h"
#include "engine/render/anim/Animator.h"
#include "engine/scene/GameObject.h"
#include "gameplay/enemies/BulletRagdoll.h"
#include "gameplay/enemies/NPCEntity.h"

namespace {

float Sign(float v) {
  return static_cast<float>((v > 0.0f) - (v < 0.0f));
}

void MirrorX(engine::GameObject& object) {
  engine::Vec3 scale = object.GetTransform().LocalScale();
  scale.x = -scale.x;
  object.GetTransform().SetLocalScale(scale);
}

}  // namespace

void RunnerEnemy::OnCreate() {
  EnemyController::OnCreate();
  // The sign is inverted: Forward gives -1, which heads for distance 0, the leftMaxPos end.
  moveDirection = -static_cast<float>(startMoveDirection);
  const engine::Vec3 from = GetTransform().Position();
  const engine::Vec3 to = GetTransform().TransformPoint({runDistance, 0, 0});
  leftMaxPos = {from.x, from.y};
  rightMaxPos = {to.x, to.y};
  targetDistance = TargetFor(moveDirection);
  // startPercent works as a fraction: 0.25 of a run of 4 starts at distance 1.
  currentDistance = runDistance * startPercent;
  rigidbody = GetComponent<engine::Rigidbody2D>();
  if (runDistance <= 0.0f) engine::Log::Error("runner \"" + Object().Name() + "\" has no run distance");
}

void RunnerEnemy::PhysicsTick() {
  engine::Rigidbody2D* body = rigidbody.Get();
  // A zero run distance would divide by zero in the next step.
  if (!body || runDistance <= 0.0f) return;
  body->MovePosition(leftMaxPos + (rightMaxPos - leftMaxPos) * (currentDistance / runDistance));
  currentDistance += moveDirection * engine::Time::FixedDeltaTime() * runSpeed;
  // waitForAnimation keeps the trigger from firing on each step while the runner is still close to
  // the end.
  if (waitForAnimation || std::abs(currentDistance - targetDistance) >= stopAnimationDistance) return;
  if (engine::Animator* a = animator.Get()) a->SetTrigger(TURN_TRIGGER);
  waitForAnimation = true;
}

void RunnerEnemy::TurnAroundAnimationCallback() {
  // Sign restores full speed after braking: -0.15 becomes exactly 1, which TargetFor's equality
  // test relies on.
  moveDirection = -Sign(moveDirection);
  if (engine::GameObject* graphics = graphicsObject.Get()) MirrorX(*graphics);
  waitForAnimation = false;
  targetDistance = TargetFor(moveDirection);
}

void RunnerEnemy::OnValuesEdited() {
  engine::GameObject* graphics = graphicsObject.Get();
  if (!graphics) return;
  engine::Vec3 scale = graphics->GetTransform().LocalScale();
  scale.x = startMoveDirection == WalkerMoveDirection::Forward ? 1.0f : -1.0f;
  graphics->GetTransform().SetLocalScale(scale);
}

void RunnerEnemy::OnBulletHitEnemy(engine::Collider2D& bullet) {
  NPCEntity* npc = entity.Get();
  if (!npc || npc->IsDead()) return;
  // The ragdoll is made first, while the entity is known to be alive.
  RagdollFromBullet(*npc, bullet);
  KillEnemy(DeathCause::Bullet);
}
