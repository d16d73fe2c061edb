#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Math.h"

// A deflector prop: whatever shot touches it leaves along its turning part's up axis.
class BulletPathChanger : public engine::Component {
 public:
  float reflectAngle = 0.0f;  // degrees, clockwise
  engine::ObjectRef rotationPart;

  void OnFirstFrame() override { ApplyAngle(); }

  void ApplyAngle();
  engine::Vec2 GetReflectionNormal() const;
};
