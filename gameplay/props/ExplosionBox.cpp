/*
 * Turns a contact or a direct call into a single blast. Contacts are filtered by layer and speed,
 * then Explode latches `exploding` and starts the Blast routine. After its wait, that routine
 * plays sound and haptics, pushes the neighbours, spawns the effect, tells listeners and destroys
 * the box. The destroy comes last because the push and the effect both read the box's own
 * position.
 */
#include "gameplay/props/ExplosionBox.h"

#include <array>

#include "core/GameActions.h"
#include "core/GameData.h"
#include "core/audio/AudioIndividualPlayer.h"
#include "core/audio/VibrationController.h"
#include "engine/audio/Haptics.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/Contact2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "gameplay/props/Explodable.h"
#include "gameplay/props/PropEffects.h"

void ExplosionBox::OnCreate() {
  physicalBody = GetComponent<engine::Rigidbody2D>();
}

void ExplosionBox::OnContactBegin(const engine::Contact2D& contact) {
  if (!canExplodeByCollsion) return;
  const int otherLayer = contact.OtherObject().Layer();
  // A bullet sets the box off at any speed, once contact explosions are enabled. Other layers need
  // at least the threshold speed, and a grenade's touch is ignored however fast it is.
  if (otherLayer == GameData::BULLET_LAYER()) {
    Explode(0.0f);
    return;
  }
  if (contact.RelativeSpeed() >= explodingVelocityThreshold && otherLayer != GameData::GRENADE_LAYER())
    Explode(0.0f);
}

void ExplosionBox::Explode(float delay) {
  // Runs before the `exploding` check, so a repeated call during the delay still stops the box.
  if (engine::Rigidbody2D* body = physicalBody.Get()) {
    body->SetVelocity({});
  }
  if (exploding) return;
  // Set before the routine starts, so further contacts during the wait cannot queue a second
  // blast.
  exploding = true;
  StartRoutine(Blast(delay));
}

bool ExplosionBox::IsObjectAffectedByExplosion(const engine::GameObject& object) {
  return object.Layer() != GameData::BULLET_LAYER();
}

engine::Vec2 ExplosionBox::ForceAt(engine::Vec2 colliderPosition) const {
  // With the box at (0, 0) and power 5000, an object at (0.5, 0) gets (2500, 0); one at the very
  // centre gets no force.
  return explosionPower * (colliderPosition - GetTransform().Position().XY());
}

engine::Routine ExplosionBox::Blast(float delay) {
  co_await engine::WaitSeconds(delay);
  AudioIndividualPlayer::CreateIndividualPlayer(explosionSound.Get());
  VibrationController::Haptic(engine::HapticType::Failure);
  PushEverythingInReach();
  SpawnExplosion();
  if (GameActions::OnExplosionBoxDestroyed.HasListeners()) GameActions::OnExplosionBoxDestroyed.Invoke();
  GetScene().Destroy(&Object());
}

void ExplosionBox::PushEverythingInReach() {
  std::array<engine::Collider2D*, MAX_BLAST_COLLIDERS> hits{};
  const engine::Vec2 centre = GetTransform().Position().XY();
  const int count = engine::PhysicsWorld::Of(GetScene()).OverlapCircleAll(centre, explosionRadius, hits);
  for (int i = 0; i < count; ++i) {
    engine::GameObject& other = hits[i]->Object();
    // Excluded layers get neither the push nor the relay call, as this skips both.
    if (explostionExclusionMask & engine::LayerBit(other.Layer())) continue;
    const engine::Vec2 force = ForceAt(other.GetTransform().Position().XY());
    if (IsObjectAffectedByExplosion(other))
      if (auto* body = other.GetComponent<engine::Rigidbody2D>())
        body->AddForce(force, engine::ForceMode2D::Impulse);
    // Bullets hear of it too: their relays decide for themselves.
    if (auto* relay = other.GetComponent<Explodable>()) relay->OnExplosion(force);
  }
}

void ExplosionBox::SpawnExplosion() {
  PropEffects::SpawnFor(explosionPrefab, GetTransform().Position(), EXPLOSION_EFFECT_LIFETIME);
}

void ExplosionBox::AdjustColliderSizeToSpriteSize() {
  auto* box = GetComponent<engine::BoxCollider2D>();
  auto* sprite = GetComponent<engine::SpriteRenderer>();
  // `colliderEdge` is taken off the full width and height, so an edge of 0.2 leaves 0.1 free on
  // each side of a centred box.
  if (box && sprite) box->SetSize(sprite->DrawnSize() - colliderEdge);
}
