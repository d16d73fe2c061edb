/*
 * Declares the mole's parts, tuning values and the callbacks that its tweens and bound events
 * call.
 */
#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/physics/Colliders.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Math.h"
#include "gameplay/props/TimeTrigger.h"
#include "ui/widgets/SimpleTween.h"

// A target that pops out of the ground on its timer and dives back, early when hit.
class MoleController : public engine::Component {
 public:
  engine::Ref<engine::SpriteRenderer> body;
  engine::Ref<engine::BoxCollider2D> collider;
  engine::ObjectRef cap;
  // Stretch beyond the body's own height at which the cap is switched off.
  float capHideHeight = 0.2f;
  // Height reached at tween value 1; the tween value is multiplied by it.
  float targetSize = 2.0f;
  SimpleTween appearanceTween;
  SimpleTween hideTween;
  engine::Ref<engine::ParticleSystem> groundParticles;
  engine::Ref<engine::ParticleSystem> dustParticles;
  engine::Ref<engine::AudioSource> HitSound;
  engine::Ref<engine::AudioSource> HideSound;
  engine::Ref<engine::AudioSource> AppearSound;
  // Taken from the body sprite in OnCreate; it is both the starting depth and the limit between
  // rising and stretching.
  float maxMovementSize = 0.0f;
  // Looked up on the same object; without one, a hit still hides the mole.
  engine::Ref<TimeTrigger> timeTrigger;

  void OnCreate() override;

  void AppearMole();
  // The argument is ignored, so every hide looks alike.
  void HideMole(bool wasHit);
  void OnMoleHideCompleted();
  void OnMoleHit(engine::Vec2 hitDirection);
  void SetupDustParticles();
  void MoveAnimStep(float value);
};
