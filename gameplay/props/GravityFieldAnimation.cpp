/*
 * Fits the barrier sprite and its particles to a given height, and starts or stops both particle
 * systems together, passing over references that are empty.
 */
#include "gameplay/props/GravityFieldAnimation.h"

void GravityFieldAnimation::UpdateSize(float newSize) {
  // A repeated size costs nothing, so callers may pass it in each step.
  if (newSize == size) return;
  size = newSize;
  UpdateVisible(newSize);
}

void GravityFieldAnimation::UpdateVisible(float newSize) {
  if (engine::SpriteRenderer* barrier = barierSpriteRenderer.Get()) barrier->size.y = newSize;
  // Lifetime is travel time less a tenth of a second: height 3 at speed 2 gives 1.4 seconds.
  engine::ParticleSystem* slide = energySlideParticle.Get();
  // A still emitter has no travel time to fit the height to.
  if (slide && slide->startSpeed != 0.0f) slide->startLifetime = newSize / slide->startSpeed - 0.1f;
}

void GravityFieldAnimation::SetSize(float newSize) {
  // Leaves the barrier as it is, unlike UpdateSize.
  size = newSize;
  if (engine::ParticleSystem* trail = energyTrailParticle.Get()) trail->startLifetime = newSize * 0.5f;
}

void GravityFieldAnimation::StartParticles() {
  for (engine::ParticleSystem* system : {energySlideParticle.Get(), energyTrailParticle.Get()})
    if (system) system->Play();
}

void GravityFieldAnimation::StopParticles() {
  for (engine::ParticleSystem* system : {energySlideParticle.Get(), energyTrailParticle.Get()})
    if (system) system->Stop(true);
}
