/*
 * Plays the muzzle particles on each OnPlayerShoot event, listening from its first frame until it
 * is destroyed.
 */
#include "gameplay/player/RocketFiredEffectController.h"

#include "core/GameActions.h"

void RocketFiredEffectController::OnFirstFrame() {
  GameActions::OnPlayerShoot.Register(
      Observable::Callback<engine::GameObject&>::Of(this, &RocketFiredEffectController::OnPlayerShoot));
}

void RocketFiredEffectController::OnDestroyed() {
  // Built from the same object and method as in OnFirstFrame, so it names that same registration.
  GameActions::OnPlayerShoot.Unregister(
      Observable::Callback<engine::GameObject&>::Of(this, &RocketFiredEffectController::OnPlayerShoot));
}

void RocketFiredEffectController::OnPlayerShoot(engine::GameObject& /*shooter*/) {
  if (engine::ParticleSystem* muzzle = muzzleParticleSystem.Get()) muzzle->Play();
}
