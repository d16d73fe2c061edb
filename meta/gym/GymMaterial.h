#pragma once

#include "engine/data/AssetRef.h"
#include "engine/data/Template.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/scene/Component.h"

// A gold bar in a level: picked up by what touches it, counted by the powers until the level is won.
// It removes itself while the gym is not allowed.
class GymMaterial : public engine::Component {
 public:
  engine::LayerMask triggerMask = engine::ALL_LAYERS;
  engine::AssetRef<engine::Template> pickUpFX;
  bool canCollect = true;

  void OnCreate() override;
  void OnZoneEnter(engine::Collider2D& other) override;
};
