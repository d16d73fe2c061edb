#pragma once

#include "engine/data/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

// On a body that reacts to saws; the template binds the reaction.
class SawCallback : public engine::Component {
 public:
  engine::Event<> onSawCollide;

  void Rise() { onSawCollide.Raise(); }
};

// A spinning blade that kills the characters it touches.
class Saw : public engine::Component {
 public:
  engine::ObjectRef rotationTransform;
  float rotationSpeed = 360.0f;  // degrees per second

  void Tick() override;
  void OnContactBegin(const engine::Contact2D& contact) override;
};
