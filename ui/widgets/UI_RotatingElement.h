#pragma once

#include "engine/platform/Time.h"
#include "engine/scene/Component.h"
#include "engine/scene/Math.h"
#include "engine/scene/Transform.h"

// Spins its object about its own axes at a steady speed.
class UI_RotatingElement : public engine::Component {
 public:
  engine::Vec3 rotationDirection{0.0f, 0.0f, 1.0f};
  float rotationSpeed = 90.0f;  // degrees per second

  void Tick() override {
    const engine::Vec3 step = rotationDirection.Normalized() * (engine::Time::DeltaTime() * rotationSpeed);
    engine::Transform& t = GetTransform();
    t.SetLocalRotation(t.LocalRotation() * engine::Quat::Euler(step));
  }
};
