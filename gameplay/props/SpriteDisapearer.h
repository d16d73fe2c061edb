/*
 * Starts a fade over a list of sprites on each activation.
 */
#pragma once

#include <vector>

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

// Fades its sprites out whenever it becomes active, then (by default) removes them.
class SpriteDisapearer : public engine::Component {
 public:
  static constexpr int LINEAR_EASE = 21;

  std::vector<engine::Ref<engine::SpriteRenderer>> spritesToDissapear;
  float dissapearDelay = 0.0f;
  float dissapearTime = 1.0f;
  bool DestroyAfterFade = true;

  SpriteDisapearer() { spritesToDissapear.clear(); }

  // Both values are read at the moment of activation, so they must be set before the component
  // becomes active to count for that fade.
  void OnActivate() override { DissapearSprite(dissapearDelay, dissapearTime); }

  void DissapearSprite(float delay, float time);
  void DissapearTween(float value);
  void DestroySprites();
};
