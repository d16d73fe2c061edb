/*
 * Keeps a body at a set velocity by writing it again on every physics step, and destroys the
 * object on a fast enough contact.
 */
#include "gameplay/props/BalloonBehaviour.h"

#include "core/GameActions.h"
#include "core/audio/AudioIndividualPlayer.h"
#include "engine/physics/Contact2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "gameplay/props/PropEffects.h"

void BalloonBehaviour::OnFirstFrame() {
  engine::Rigidbody2D* body = _rgBody.Get();
  if (!body) return;
  body->SetGravityScale(0.0f);
  body->SetVelocity(balloonVelocity);
}

void BalloonBehaviour::PhysicsTick() {
  // Overrides what collisions did to the velocity and picks up values changed through SetVelocityX
  // and SetVelocityY.
  if (engine::Rigidbody2D* body = _rgBody.Get()) body->SetVelocity(balloonVelocity);
}

void BalloonBehaviour::OnContactBegin(const engine::Contact2D& contact) {
  // Strictly greater: with a threshold of 2, a contact at exactly 2 is survived.
  if (contact.RelativeSpeed() > balloonDestroyVelocityThreshold) DestroyBalloon();
}

void BalloonBehaviour::DestroyBalloon() {
  // Two hits in one step bring it down once.
  if (Object().IsDestroying()) return;
  if (GameActions::OnDroneDestroyed.HasListeners()) GameActions::OnDroneDestroyed.Invoke();
  // The sound depends on the effect: if no particles were spawned, none is played.
  if (PropEffects::Spawn(destroyObjectParticles, GetTransform().Position()))
    AudioIndividualPlayer::CreateIndividualPlayer(droneHitSound.Get());
  GetScene().Destroy(&Object());
}
