/*
 * Declares a magnet whose on/off state is kept in the effector object and not in a field, so IsOn
 * is the way to read it.
 */
#pragma once

#include "engine/physics/Effectors.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "gameplay/props/CirclePathCreator.h"

// Pulls or pushes every body inside its circular sector through a point effector.
class MagnetBehaviour : public engine::Component {
 public:
  engine::Ref<CirclePathCreator> circlePathCreator;
  engine::Ref<engine::ParticleSystem> PullingParticlePrefab;
  engine::Ref<engine::ParticleSystem> PushingParticlePrefab;
  // Whichever of the two systems above fits isPulling; null until the first frame.
  engine::Ref<engine::ParticleSystem> CurrentParticleSystem;
  engine::Ref<engine::PointEffector2D> PointEffector;
  bool toggleOnAwake = true;
  bool isPulling = true;
  // Strength without direction: SetForce adds the sign, so a negative value here would swap
  // pulling and pushing.
  float force = 100.0f;

  void OnFirstFrame() override;

  void SetForce();
  void SetSize();
  void TurnParticles(bool turnOn, engine::ParticleSystem* particles);
  void ToggleMagnet();
  void SwapForce();
  void SetParticles();
  bool IsOn() const;

 private:
  engine::ParticleSystem* MatchingLook() const;
};
