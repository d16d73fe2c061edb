#pragma once

#include <cstdint>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

// A cannon whose barrel swings between two angles, or turns round and round; it does not fire.
class Cannon : public engine::Component {
 public:
  float startAngle = 0.0f;     // degrees
  float rotationAngle = 0.0f;  // half the swing, degrees
  bool rotateAround = false;
  float rotationSpeed = 0.0f;  // degrees per second
  float timeToFire = 0.0f;
  engine::ObjectRef barrelTransform;
  engine::ObjectRef barrelEnd;
  float currentAngle = 0.0f;
  std::int32_t rotationDirection = 1;

  void OnFirstFrame() override;
  void Tick() override;
};
