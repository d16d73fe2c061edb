/*
 * Sizes a trampoline and throws the player's character off it. SetSize clamps the width and
 * spreads it over the sprites and the collider. OnContactBegin plays the hit effect for a fast
 * enough contact, then filters by delay and layer before it hands a force to CharacterThrower.
 */
#include "gameplay/props/TrampolineBehaviour.h"

#include <algorithm>

#include "engine/physics/Contact2D.h"
#include "engine/platform/Time.h"
#include "engine/scene/GameObject.h"
#include "gameplay/enemies/Ragdoll2D.h"
#include "gameplay/player/CharacterThrower.h"

void TrampolineBehaviour::SetSize(float newSize) {
  trampolineSize = std::clamp(newSize, minTrampolineSize, maxTrampolineSize);
  const auto widen = [](engine::SpriteRenderer* sprite, float width) {
    if (sprite) sprite->size.x = width;
  };
  widen(topSpriteRenderer.Get(), trampolineSize + topSpriteSizeOffset);
  widen(frameSpriteRenderer.Get(), trampolineSize);
  widen(springSpriteRenderer.Get(), trampolineSize + springSpriteSizeOffset);
  if (engine::BoxCollider2D* surface = bouncyCollider.Get())
    surface->SetSize({trampolineSize, surface->Size().y});
}

void TrampolineBehaviour::PlayHitAnimation() {
  if (engine::Animator* a = animator.Get()) a->SetTrigger("Bounce");
  if (engine::AudioSource* sound = trampolineSound.Get()) sound->Play();
}

// Removes twice the part of v along the surface's up: on a level trampoline (0.6, -0.8) has the
// dot product -0.8 and becomes (0.6, 0.8).
engine::Vec2 TrampolineBehaviour::BounceDirection(engine::Vec2 velocity) const {
  const engine::Vec2 v = velocity.Normalized();
  const engine::Vec2 u = GetTransform().Up().XY().Normalized();
  return v - 2.0f * engine::Dot(v, u) * u;
}

void TrampolineBehaviour::OnContactBegin(const engine::Contact2D& contact) {
  if (contact.RelativeSpeed() > HIT_ANIMATION_SPEED) PlayHitAnimation();
  const auto now = static_cast<float>(engine::Time::UnscaledNow());
  if (now - lastPlayerBounce <= playerBounceDelay) return;
  engine::GameObject& other = contact.OtherObject();
  if (!(playerLayer & engine::LayerBit(other.Layer()))) return;
  auto* ragdoll = other.GetComponentInParent<Ragdoll2D>();
  auto* thrower = other.GetComponentInParent<CharacterThrower>();
  if (!ragdoll || !thrower) return;
  const engine::BoxCollider2D* surface = bouncyCollider.Get();
  const float bounciness = surface ? surface->Material().bounciness : 0.0f;
  // Dividing by the physics step gives the force that makes the change of speed within one step:
  // mass 10, speed 8, bounciness 0.5 and a step of 0.02 give 2000.
  const engine::Vec2 force = BounceDirection(ragdoll->Velocity()) * contact.relativeVelocity.Length() *
                             ragdoll->TotalMass() / engine::Time::FIXED_DELTA * bounciness;
  thrower->ThrowCharacter(force, contact.points[0].point);
  // Stored only after a throw, so contacts turned away above do not hold off the next one.
  lastPlayerBounce = now;
}
