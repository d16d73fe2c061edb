#pragma once

#include "core/ClassWide.h"
#include "engine/audio/AudioSource.h"
#include "engine/data/Event.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

// Carried by anything that reacts to a laser or an electric beam; the template binds the reaction.
class LaserEffector : public engine::Component {
 public:
  engine::Event<> OnLaserEnterAction;
  engine::Event<> OnLaserExplosionAction;

  void OnLaserEnter(bool explosion);
  void DestroyGameObject();
};

// A beam from the emitter down to the first obstacle; whatever enters it hears of it.
class LaserBehaviour : public engine::Component {
 public:
  static constexpr float DEFAULT_MAX_BEAM_SIZE = 90.0f;
  // One laser at a time plays the beam's sound.
  static inline ClassWide<bool> InteractionSoundPlaying{false};

  bool PerformExplosion = false;
  engine::ObjectRef beamTransform;
  engine::Ref<engine::SpriteRenderer> beamSpriteRenderer;
  engine::Ref<engine::SpriteRenderer> shineSpriteRenderer;
  engine::Ref<engine::BoxCollider2D> beamCollider;
  engine::ObjectRef laserEndParticles;
  float maxBeamSize = DEFAULT_MAX_BEAM_SIZE;
  engine::LayerMask beamLayerMask = 0;
  engine::Ref<engine::AudioSource> laserCollisionIdleSound;

  void OnFirstFrame() override;
  void PhysicsTick() override { UpdateBeamSize(); }
  void OnZoneEnter(engine::Collider2D& other) override;
  void OnDestroyed() override { StopSoundPlaying(); }

  void UpdateBeam() { UpdateBeamSize(); }
  void UpdateBeamSize();
  void SetBeamSize(float distance);
  float BeamDistance() const;
  void PlayInteractionSound();
  void StopSoundPlaying();
  void PlayBeamSound() {}
  void Explode() {}

 private:
  bool holdsSound = false;
};
