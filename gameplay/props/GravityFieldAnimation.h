/*
 * Holds the drawn height of a field and the renderers that show it, any of which may be unset.
 */
#pragma once

#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

// The visible barrier of a gravity field and its energy particles.
class GravityFieldAnimation : public engine::Component {
 public:
  // The last height passed to UpdateSize or SetSize; UpdateSize compares against it to skip
  // repeats.
  float size = 3.0f;
  engine::Ref<engine::SpriteRenderer> barierSpriteRenderer;
  engine::Ref<engine::ParticleSystem> energySlideParticle;
  engine::Ref<engine::ParticleSystem> energyTrailParticle;

  void UpdateSize(float newSize);
  void UpdateVisible(float newSize);
  void SetSize(float newSize);
  void StartParticles();
  void StopParticles();
};
