/*
 * Runs a missile from waiting to flight to its end. OnCreate switches the body's simulation off,
 * and SetOff switches it on and allows steering. Tick then removes the missile once outside the
 * shot bounds or turns it by the stick, while solid contacts and zones both lead to Touch. Touch
 * picks the outcome from the layer masks: removal, a blast, or a bite that lets the missile fly
 * on.
 */
#include "gameplay/player/TargetedMissile.h"

#include <array>
#include <cmath>

#include "core/EngineExtensions.h"
#include "core/GameActions.h"
#include "core/audio/AudioIndividualPlayer.h"
#include "core/audio/VibrationController.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Contact2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "gameplay/player/ShotBounds.h"
#include "gameplay/props/Explodable.h"
#include "gameplay/props/PropEffects.h"

void TargetedMissile::OnCreate() {
  joystick = GetScene().FindObjectOfType<Joystick>();
  camera = engine::Camera::Main();
  if (!MissleRB.Get()) MissleRB = GetComponent<engine::Rigidbody2D>();
  // Waiting at the muzzle, the missile rides along with the launcher.
  if (engine::Rigidbody2D* body = MissleRB.Get(); body && !setOff) body->SetSimulated(false);
}

void TargetedMissile::OnActivate() {
  // Input notices arrive only while the component is active; OnDeactivate removes the same
  // object-and-method callback.
  GameActions::OnInputEnableChanged.Register(
      Observable::Callback<bool>::Of(this, &TargetedMissile::OnInputEnableChanged));
}

void TargetedMissile::OnDeactivate() {
  GameActions::OnInputEnableChanged.Unregister(
      Observable::Callback<bool>::Of(this, &TargetedMissile::OnInputEnableChanged));
}

void TargetedMissile::SetOff() {
  // Also read by OnCreate, which leaves the body simulated if the missile has already been set
  // off.
  setOff = true;
  if (engine::Rigidbody2D* body = MissleRB.Get()) body->SetSimulated(true);
  if (engine::Animator* animator = MissileAnimator.Get(); animator && !HitAnimation.empty())
    animator->Play(HitAnimation);
  if (engine::AudioSource* sound = setOffSound.Get()) sound->Play();
}

void TargetedMissile::Tick() {
  // Checked before the setOff test below, so it applies to a waiting missile too.
  if (IsOutsideShotBounds(camera.Get(), GetTransform().Position())) {
    GetScene().Destroy(&Object());
    return;
  }
  // With input disabled the velocity is not rewritten, so a flying missile carries on without
  // steering.
  if (inputEnable && setOff) Steer();
}

void TargetedMissile::Steer() {
  const Joystick* stick = joystick.Get();
  engine::Rigidbody2D* body = MissleRB.Get();
  if (!stick || !body) return;
  const engine::Vec2 direction{stick->Horizontal(), stick->Vertical()};
  // A stick at rest leaves the missile on its last heading.
  if (direction.x == 0.0f && direction.y == 0.0f) return;
  // Normalising makes the speed independent of how far the stick is tilted: (0.3, 0.4) becomes
  // (0.6, 0.8), and at speed 10 the velocity is (6, 8), an angle of about 53 degrees.
  const engine::Vec2 velocity = direction.Normalized() * MovementSpeed;
  body->SetVelocity(velocity);
  // The animator's transform is turned, in local space.
  if (engine::Animator* animator = MissileAnimator.Get())
    animator->GetTransform().SetLocalEulerAngles(
        {0.0f, 0.0f, std::atan2(velocity.y, velocity.x) * engine::RAD2DEG});
}

void TargetedMissile::OnContactBegin(const engine::Contact2D& contact) {
  Touch(contact.OtherObject());
}

void TargetedMissile::OnZoneEnter(engine::Collider2D& other) {
  // A zone speaks for the body it rides on: an enemy's hit zone counts as the enemy, not as scenery.
  const engine::Rigidbody2D* body = other.AttachedRigidbody();
  Touch(body ? body->Object() : other.Object());
}

void TargetedMissile::Touch(const engine::GameObject& other) {
  // Several touches may arrive before the destroyed object is gone; only the first ending counts.
  if (exploded || Object().IsDestroying()) return;
  const int layer = other.Layer();
  // Tested before KillMask, so a layer present in both masks removes the missile without a blast.
  if (EngineExtensions::Contains(DeathMask, layer)) {
    GetScene().Destroy(&Object());
    return;
  }
  if (!EngineExtensions::Contains(KillMask, layer)) return;
  if (ExplodingMissle)
    Explode();
  else
    PushEnemy();
}

// Neither sets exploded nor destroys the missile, so a later touch can bite again.
void TargetedMissile::PushEnemy() {
  AudioIndividualPlayer::CreateIndividualPlayer(biteSound.Get());
  PropEffects::SpawnFor(bitePrefab, GetTransform().Position(), EFFECT_LIFETIME);
}

void TargetedMissile::Explode() {
  // Set before anything is pushed or announced, so a touch caused by the blast cannot start a
  // second one.
  exploded = true;
  AudioIndividualPlayer::CreateIndividualPlayer(explosionSound.Get());
  VibrationController::Haptic(engine::HapticType::Failure);
  PushEverythingInReach();
  PropEffects::SpawnFor(explosionPrefab, GetTransform().Position(), EFFECT_LIFETIME);
  GameActions::OnExplosionBoxDestroyed.Invoke();
  GetScene().Destroy(&Object());
}

void TargetedMissile::PushEverythingInReach() {
  std::array<engine::Collider2D*, MAX_BLAST_COLLIDERS> hits{};
  const engine::Vec2 centre = GetTransform().Position().XY();
  const int count = engine::PhysicsWorld::Of(GetScene()).OverlapCircleAll(centre, explosionRadius, hits);
  for (int i = 0; i < count; ++i) {
    // This is the collider's own object, not the body it is attached to; a collider on a child
    // object looks for both components on that child.
    engine::GameObject& other = hits[i]->Object();
    if (&other == &Object()) continue;
    // Not normalised: the farther the object, the harder the push.
    const engine::Vec2 force = (other.GetTransform().Position().XY() - centre) * explosionPower;
    if (auto* body = other.GetComponent<engine::Rigidbody2D>())
      body->AddForce(force, engine::ForceMode2D::Impulse);
    // Independent of the body check: an object with both gets the impulse and the notice. At power
    // 5000, an object 0.5 units to the right gets (2500, 0).
    if (auto* relay = other.GetComponent<Explodable>()) relay->OnExplosion(force);
  }
}
