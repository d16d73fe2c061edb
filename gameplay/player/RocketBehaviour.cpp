/*
 * Turns a moving rocket to face its velocity and decides, contact by contact, what becomes of it.
 * OnCreate caches the components, ShootRocket gives the velocity, and Tick follows it until the
 * rocket is too far from the world origin. A contact is ignored, leaves hit particles or ends in
 * PutAway, which stops the physics at once but keeps the object for a while so the trail already
 * emitted can fade. Where a contact also explodes the rocket, Explode runs before PutAway.
 */
#include "gameplay/player/RocketBehaviour.h"

#include <array>
#include <cmath>

#include "core/GameData.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Contact2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "gameplay/props/PropEffects.h"

void RocketBehaviour::OnCreate() {
  TrailParticle = Object().GetComponentInChildren<engine::ParticleSystem>();
  RocketSprite = GetComponent<engine::SpriteRenderer>();
  rocketRig = GetComponent<engine::Rigidbody2D>();
  creationTime = static_cast<float>(engine::Time::Now());
  ROCKETS_EXISTS = ROCKETS_EXISTS + 1;
}

void RocketBehaviour::ShootRocket(engine::Vec2 direction) {
  if (engine::Rigidbody2D* body = rocketRig.Get()) body->SetVelocity(direction * rocketSpeed);
}

void RocketBehaviour::Tick() {
  if (const engine::Rigidbody2D* body = rocketRig.Get()) {
    // A velocity of (1, 0) gives atan2(-1, 0) = -90 degrees, which turns a sprite drawn pointing
    // up to the right.
    const engine::Vec2 v = body->Velocity();
    // Signed angle from the world's up to the velocity; a rocket at rest keeps its heading.
    if (v.SqrLength() > 0.0f)
      GetTransform().SetEulerAngles({0.0f, 0.0f, std::atan2(-v.x, v.y) * engine::RAD2DEG});
  }
  if (GetTransform().Position().Length() > MAX_DISTANCE) GetScene().Destroy(&Object());
}

void RocketBehaviour::OnContactBegin(const engine::Contact2D& contact) {
  // Counted before the limit is compared: a limit of 3 explodes the rocket on its third contact,
  // whatever it hit and however young it is, while a limit of 0 matches no contact.
  ++rocketCollisionsCount;
  if (DESTROY_ROCKETS) {
    PutAway();
    return;
  }
  if (rocketCollisionsCount == rocketCollisionsLimit) {
    Explode();
    PutAway();
    return;
  }
  engine::GameObject& other = contact.OtherObject();
  if (IsCharacterOrShot(other.Layer())) {
    // A rocket created at 10.0 ignores such a contact at 10.2 and explodes on one at 10.4. The
    // ignored contact has still been counted towards the limit.
    if (engine::Time::Now() - creationTime < ARMING_TIME) return;
    Explode();
    PutAway();
    if (other.Layer() == GameData::BULLET_LAYER()) GetScene().Destroy(&other);
    return;
  }
  SpawnHitParticles(contact);
}

bool RocketBehaviour::IsCharacterOrShot(int layer) {
  return layer == GameData::BULLET_LAYER() || layer == GameData::ROCKET_LAYER() ||
         layer == GameData::PLAYER_LAYER() || layer == GameData::ENEMY_LAYER();
}

void RocketBehaviour::SpawnHitParticles(const engine::Contact2D& contact) {
  // Without a contact point the effect goes to the rocket's own position and uses the contact's
  // overall normal.
  const bool hasPoint = contact.pointCount > 0;
  const engine::Vec2 point = hasPoint ? contact.points[0].point : GetTransform().Position().XY();
  const engine::Vec2 normal = hasPoint ? contact.points[0].normal : contact.normal;
  engine::GameObject* effect = PropEffects::Spawn(bulletHitParticles, {point, 0.0f});
  // A zero normal gives no direction to look along, so the effect keeps the rotation it was
  // spawned with.
  if (!effect || normal.SqrLength() <= 0.0f) return;
  effect->GetTransform().SetRotation(engine::Quat::LookRotation({normal, 0.0f}, {1, 0, 0}));
}

void RocketBehaviour::Explode() {
  if (exploding) return;
  exploding = true;
  std::array<engine::Collider2D*, MAX_BLAST_COLLIDERS> hits{};
  const engine::Vec2 centre = GetTransform().Position().XY();
  const int count = engine::PhysicsWorld::Of(GetScene()).OverlapCircleAll(centre, explosionRadius, hits);
  const int bulletLayer = GameData::BULLET_LAYER();
  for (int i = 0; i < count; ++i) {
    engine::Rigidbody2D* body = hits[i]->AttachedRigidbody();
    if (!body || body->Object().Layer() == bulletLayer) continue;
    // The offset is not normalised, so a body 2 units away is pushed twice as hard as one 1 unit
    // away.
    body->AddForce((body->Position() - centre) * explosionPower, engine::ForceMode2D::Force);
  }
  PropEffects::SpawnFor(explosionParticles, GetTransform().Position(), EFFECT_LIFETIME);
}

void RocketBehaviour::PutAway() {
  // The flag keeps a second call from asking for the delayed destruction again.
  if (putAway) return;
  putAway = true;
  if (engine::Rigidbody2D* body = rocketRig.Get()) body->SetSimulated(false);
  if (engine::SpriteRenderer* sprite = RocketSprite.Get()) sprite->SetEnabled(false);
  if (engine::ParticleSystem* trail = TrailParticle.Get()) trail->emissionEnabled = false;
  GetScene().Destroy(&Object(), PUT_AWAY_TIME);
}
