#pragma once

#include "engine/physics/PhysicsTypes.h"
#include "engine/scene/Component.h"

// A shield's zone that sends bullets and grenades back the way they came across its face.
class ReflectShield : public engine::Component {
 public:
  engine::LayerMask projectileMask = 0;

  void OnFirstFrame() override;
  void OnZoneEnter(engine::Collider2D& other) override;
};
