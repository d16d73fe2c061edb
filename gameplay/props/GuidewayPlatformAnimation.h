#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "gameplay/props/GuidewayWalker.h"

// Marks the walker whose gear a platform carries; the gear itself is not animated.
class GuidewayPlatformAnimation : public engine::Component {
 public:
  engine::ObjectRef gearTransform;
  float rotationSpeed = 25.0f;
  engine::Ref<GuidewayWalker> walker;

  void OnCreate() override { walker = GetComponent<GuidewayWalker>(); }
};
