/*
 * Declares a resizable trampoline that relaunches the player. The width in its fields goes through
 * SetSize on the first frame, which clamps it and applies it to the linked parts. Empty handles
 * are skipped, and without a collider the bounce force is zero.
 */
#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/anim/Animator.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

// The main trampoline: relaunches the player's character off its surface through the self-launcher.
class TrampolineBehaviour : public engine::Component {
 public:
  // A contact must be faster than this to play the hit effect; the throw does not depend on it.
  static constexpr float HIT_ANIMATION_SPEED = 0.5f;

  float minTrampolineSize = 2.0f;
  float maxTrampolineSize = 7.0f;
  // With the defaults this lies below the minimum, so the first frame raises 1.2 to 2.0.
  float trampolineSize = 1.2f;
  float topSpriteSizeOffset = 0.0f;
  float springSpriteSizeOffset = 0.0f;
  engine::Ref<engine::BoxCollider2D> bouncyCollider;
  engine::Ref<engine::SpriteRenderer> topSpriteRenderer;
  engine::Ref<engine::SpriteRenderer> frameSpriteRenderer;
  engine::Ref<engine::SpriteRenderer> springSpriteRenderer;
  engine::Ref<engine::Animator> animator;
  engine::LayerMask playerLayer = 0;
  // Unscaled seconds that must pass after one throw before the next.
  float playerBounceDelay = 0.1f;
  engine::Ref<engine::AudioSource> trampolineSound;
  float lastPlayerBounce = 0.0f;

  float MinTrampolineSize() const { return minTrampolineSize; }
  float MaxTrampolineSize() const { return maxTrampolineSize; }

  void OnFirstFrame() override { SetSize(trampolineSize); }
  void OnContactBegin(const engine::Contact2D& contact) override;

  void SetSize(float newSize);
  void PlayHitAnimation();
  // The direction a body coming in along `velocity` leaves in: mirrored off the surface.
  engine::Vec2 BounceDirection(engine::Vec2 velocity) const;
};
