/*
 * Unparents an effect first, so its old parent's end cannot take it along, then optionally
 * schedules its destruction after the particle duration, or with zero delay if no system exists.
 */
#include "gameplay/props/ParticleDetacher.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

void ParticleDetacher::Detach() {
  Object().SetParent(nullptr);
  engine::ParticleSystem* system = particles.Get();
  if (destroyAfter) GetScene().Destroy(&Object(), system ? system->duration : 0.0f);
  if (stopEmitting && system) system->emissionEnabled = false;
}

void ParticleDetacher::PlayAndDetach() {
  if (engine::ParticleSystem* system = particles.Get()) system->Play();
  Detach();
}
