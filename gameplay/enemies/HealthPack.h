#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Math.h"

class Ragdoll2D;

// A medic's pack flying to a fallen body, spinning; it lands and vanishes, doing nothing else.
class HealthPack : public engine::Component {
 public:
  float flightSpeed = 15.0f;
  float rotationSpeed = 360.0f;
  engine::Ref<Ragdoll2D> target;
  engine::Vec2 startPos;
  float initialDistance = 0.0f;
  float currentDist = 0.0f;

  void Initialize(Ragdoll2D* ragdoll);
  void Tick() override;

 private:
  engine::Vec3 TargetPosition() const;
};
