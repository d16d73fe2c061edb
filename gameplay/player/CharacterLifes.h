#pragma once

#include "engine/scene/Component.h"

// Grants at most one life loss per second of game time.
class CharacterLifes : public engine::Component {
 public:
  static constexpr float SAFE_TIME = 1.0f;

  float lastLifeLostTime = 0.0f;

  // True when a life may be lost now; the start of the game counts as the last loss.
  bool OnLifeLost();
};
