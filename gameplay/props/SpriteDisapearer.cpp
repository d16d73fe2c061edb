/*
 * Fades a list of sprites from opaque to clear after a delay and, if DestroyAfterFade is set,
 * destroys their objects at the end.
 */
#include "gameplay/props/SpriteDisapearer.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/tween/TweenSystem.h"

void SpriteDisapearer::DissapearSprite(float delay, float time) {
  engine::TweenSystem::Of(GetScene())
      .Value(
          &Object(), 1.0f, 0.0f, [this](float value) { DissapearTween(value); }, time)
      .SetDelay(delay)
      .SetEase(LINEAR_EASE)
      .OnComplete([this] {
        // Read when the fade ends, so the flag can still change while it runs.
        if (DestroyAfterFade) DestroySprites();
      });
}

void SpriteDisapearer::DissapearTween(float value) {
  // Overwrites the sprite's own alpha, so a half-clear sprite also starts from 1.
  for (const auto& ref : spritesToDissapear)
    if (engine::SpriteRenderer* sprite = ref.Get()) sprite->color.a = value;
}

void SpriteDisapearer::DestroySprites() {
  for (const auto& ref : spritesToDissapear)
    if (engine::SpriteRenderer* sprite = ref.Get()) GetScene().Destroy(&sprite->Object());
}
