/*
 * Drives a bullet from launch to removal. Shoot sets its velocity, contacts go through Hit, which
 * counts them and plays the effects, and the end of a contact brings the speed back to
 * bulletSpeed. Tick removes bullets that left the bounds or stalled, while PhysicsTick records the
 * velocity that OnContactStay compares against. Creation and destruction keep the class-wide count
 * of live bullets.
 */
#include "gameplay/player/BulletBehaviour.h"

#include <cmath>
#include <numbers>

#include "core/EngineExtensions.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Contact2D.h"
#include "engine/platform/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "gameplay/player/BulletPathChanger.h"
#include "gameplay/player/ShotBounds.h"
#include "gameplay/props/PropEffects.h"

namespace {

float AngleOf(engine::Vec2 v) {
  return std::atan2(v.y, v.x) * 180.0f / std::numbers::pi_v<float>;
}

}  // namespace

void BulletBehaviour::OnCreate() {
  physicalBody = GetComponent<engine::Rigidbody2D>();
  ++BULLETS_EXISTS;
  counted = true;
  camera = engine::Camera::Main();
}

void BulletBehaviour::OnDestroyed() {
  // The flag ties each decrement to one earlier increment, so a bullet that was never counted
  // can't lower the total.
  if (counted) --BULLETS_EXISTS;
  counted = false;
}

void BulletBehaviour::Shoot(engine::Vec3 vector) {
  // The vector is not normalized, so it must have length 1 for the bullet to start at bulletSpeed.
  if (engine::Rigidbody2D* body = physicalBody.Get()) body->SetVelocity(vector.XY() * bulletSpeed);
  FaceAlong(vector.XY());
}

void BulletBehaviour::Tick() {
  if (IsOutsideShotBounds(camera.Get(), GetTransform().Position())) {
    GetScene().Destroy(&Object());
    // The bullet is already being destroyed, so the stall check is skipped.
    return;
  }
  WatchForStall();
}

void BulletBehaviour::WatchForStall() {
  const engine::Rigidbody2D* body = physicalBody.Get();
  if (!body || body->Velocity().Length() > STALL_SPEED) {
    // One faster frame restarts the timer: the 0.5 seconds of stalling must be unbroken.
    stalledFor = 0.0f;
    return;
  }
  stalledFor += engine::Time::DeltaTime();
  if (stalledFor >= STALL_TIME) GetScene().Destroy(&Object());
}

void BulletBehaviour::PhysicsTick() {
  if (const engine::Rigidbody2D* body = physicalBody.Get()) bulletVelocity = body->Velocity();
}

void BulletBehaviour::OnContactBegin(const engine::Contact2D& contact) {
  Hit(contact);
}

void BulletBehaviour::Hit(const engine::Contact2D& contact) {
  const BulletPathChanger* deflector = contact.OtherObject().GetComponentInParent<BulletPathChanger>();
  PlayHitSound();
  ++bulletCollisionsCount;
  if (DESTROY_BULLETS) ++afterDestroyColisions;
  SpawnHitParticles(contact);
  // A deflector sets the direction outright, whatever way the bullet came in.
  if (engine::Rigidbody2D* body = physicalBody.Get(); deflector && body)
    body->SetVelocity(deflector->GetReflectionNormal() * bulletSpeed);
  // With a limit of 20 the twentieth hit ends the bullet. Once DESTROY_BULLETS is set, the third
  // hit counted from then does so, as 3 is the first value above 2.
  if (bulletCollisionsCount == bulletCollisionsLimit || afterDestroyColisions > AFTER_DESTROY_HITS)
    GetScene().Destroy(&Object());
}

void BulletBehaviour::PlayHitSound() {
  engine::AudioSource* source = hitAudioSource.Get();
  const auto clip = ListExtension::GetRandom(hitAudioClips);
  if (source && clip) source->PlayOneShot(clip);
}

void BulletBehaviour::SpawnHitParticles(const engine::Contact2D& contact) {
  // Without contact points, the bullet's position and the contact's overall normal stand in.
  const bool hasPoint = contact.pointCount > 0;
  const engine::Vec2 point = hasPoint ? contact.points[0].point : GetTransform().Position().XY();
  const engine::Vec2 normal = hasPoint ? contact.points[0].normal : contact.normal;
  engine::GameObject* effect = PropEffects::SpawnParticles(bulletHitParticles, {point, 0.0f});
  // A zero normal gives no direction to look along, so the effect keeps its rotation.
  if (!effect || normal.SqrLength() <= 0.0f) return;
  effect->GetTransform().SetRotation(engine::Quat::LookRotation({normal, 0.0f}, {1, 0, 0}));
}

void BulletBehaviour::OnContactStay(const engine::Contact2D& contact) {
  const engine::Rigidbody2D* body = physicalBody.Get();
  if (!body) return;
  const engine::Vec2 now = body->Velocity().Normalized();
  const engine::Vec2 before = bulletVelocity.Normalized();
  // A body at rest has no direction to be turned back from.
  if (now.SqrLength() == 0.0f || before.SqrLength() == 0.0f) return;
  // Turned straight back inside one contact: the bounce happened without a new begin.
  if ((now + before).SqrLength() < 1e-10f) Hit(contact);
}

void BulletBehaviour::OnContactEnd(const engine::Contact2D& /*contact*/) {
  engine::Rigidbody2D* body = physicalBody.Get();
  if (!body) return;
  const engine::Vec2 direction = body->Velocity().Normalized();
  // Restores the speed lost or gained in the contact: (3,4) becomes (0.6,0.8), then (15,20) at
  // speed 25. A body at rest stays at rest and is left to the stall check.
  body->SetVelocity(direction * bulletSpeed);
  FaceAlong(direction);
}

void BulletBehaviour::ReflectVelocity(engine::Vec2 normal) {
  engine::Rigidbody2D* body = physicalBody.Get();
  if (!body) return;
  const engine::Vec2 v = body->Velocity();
  const engine::Vec2 n = normal.Normalized();
  // Mirrors about the surface, then rescales: (3,-4) against normal (0,1) gives (3,4), and (15,20)
  // at speed 25.
  body->SetVelocity((v - 2.0f * engine::Dot(v, n) * n).Normalized() * bulletSpeed);
}

void BulletBehaviour::FaceAlong(engine::Vec2 direction) {
  // A zero direction has no angle, so the last facing is kept.
  if (direction.SqrLength() <= 0.0f) return;
  GetTransform().SetRotation(engine::Quat::AxisAngle({0, 0, 1}, AngleOf(direction)));
}
