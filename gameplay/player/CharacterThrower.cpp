/*
 * Previews the throw while aiming and, on release, turns the standing character into a ragdoll and
 * pushes its root. ThrowCharacter and StartRagdoll share the same switch: listed objects off, root
 * dynamic, ragdoll on with its velocity reset. ThrowCharacter then adds the force and raises the
 * event. The components are looked up once in OnCreate, and a missing one just skips its step.
 */
#include "gameplay/player/CharacterThrower.h"

#include "core/EngineExtensions.h"
#include "core/GameActions.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/GameObject.h"
#include "gameplay/enemies/Ragdoll2D.h"
#include "gameplay/player/IThrowIndicator.h"

void CharacterThrower::OnCreate() {
  ragdoll = GetComponent<Ragdoll2D>();
  rigidBody = GetComponent<engine::Rigidbody2D>();
  animator = Object().GetComponentInChildren<engine::Animator>(true);
  throwTrajectory = ThrowIndicatorCompount(Object().GetComponents<IThrowIndicator>());
}

engine::Vec3 CharacterThrower::ShootPosition() const {
  const engine::GameObject* point = shootPoint.Get();
  return point ? point->GetTransform().Position() : GetTransform().Position();
}

void CharacterThrower::ShowPreview(engine::Vec3 aim) {
  const Ragdoll2D* body = ragdoll.Get();
  const engine::Rigidbody2D* root = rigidBody.Get();
  // With a ragdoll the preview uses the mass of the whole body, otherwise the root's, and zero
  // when there is neither.
  const float mass = body ? body->TotalMass() : (root ? root->Mass() : 0.0f);
  const float gravityScale = root ? root->GravityScale() : 1.0f;
  throwTrajectory.Show(ShootPosition(), aim, throwForce, mass, gravityScale);
}

void CharacterThrower::OnAimEnd(engine::Vec3 point) {
  // Releasing with almost no aim cancels the throw: the preview goes and the character stays
  // standing.
  if (AimVector::IsNearZero(point)) {
    throwTrajectory.Hide();
    return;
  }
  ThrowCharacter(point.XY() * throwForce, ShootPosition().XY());
  PlayJumpSound();
  // ThrowCharacter leaves the animator running, unlike StartRagdoll, so it is stopped here.
  DisableAnimator();
  throwTrajectory.Hide();
  GameActions::OnPlayerShoot.Rise(Object());
}

void CharacterThrower::ThrowCharacter(engine::Vec2 force, engine::Vec2 position) {
  DisableOnThrowObjects();
  // Must come before the push, because forces do not move a body that is not dynamic.
  MakeRootDynamic();
  if (Ragdoll2D* body = ragdoll.Get()) {
    body->EnableRagdoll();
    // Cleared before the push, so earlier motion does not add to the launch.
    body->ResetVelocity();
  }
  if (engine::Rigidbody2D* root = rigidBody.Get())
    root->AddForceAtPosition(force, position, engine::ForceMode2D::Force);
  // The event is static and carries no argument, so listeners hear of a launch but not which
  // character made it.
  if (onCharacterThrowed.HasListeners()) onCharacterThrowed.Invoke();
}

void CharacterThrower::StartRagdoll() {
  DisableOnThrowObjects();
  DisableAnimator();
  MakeRootDynamic();
  if (Ragdoll2D* body = ragdoll.Get()) {
    body->EnableRagdoll();
    body->ResetVelocity();
  }
}

void CharacterThrower::DisableOnThrowObjects() {
  for (const engine::ObjectRef& ref : onThrowDisable)
    if (engine::GameObject* o = ref.Get()) o->SetActive(false);
}

void CharacterThrower::MakeRootDynamic() {
  engine::Rigidbody2D* root = rigidBody.Get();
  if (root && !root->IsDynamic()) root->SetBodyType(engine::RigidbodyType2D::Dynamic);
}

void CharacterThrower::PlayJumpSound() {
  engine::AudioSource* source = jumpAudioSource.Get();
  const auto clip = ListExtension::GetRandom(jumpSounds);
  if (!source || !clip) return;
  source->clip = clip;
  source->Play();
}

void CharacterThrower::DisableAnimator() {
  if (engine::Animator* a = animator.Get()) a->SetEnabled(false);
}
