#pragma once

#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

// Keeps a rocket-like shot's nose (its local -y axis) along its flight.
class RocketProjectileLookAtController : public engine::Component {
 public:
  engine::Ref<engine::Rigidbody2D> rigidBody;

  void OnCreate() override;
  void Tick() override;
};
