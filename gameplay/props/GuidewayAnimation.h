#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

// Turns the cogs drawn along a guideway: each drawn piece under `lineHolder` may carry a "Gear".
class GuidewayAnimation : public engine::Component {
 public:
  float rotationSpeed = 0.0f;  // degrees per second
  engine::ObjectRef lineHolder;
  std::vector<engine::ObjectRef> gears;

  void OnCreate() override;
  void Tick() override;
};
