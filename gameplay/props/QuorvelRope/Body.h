#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Math.h"
#include "gameplay/props/QuorvelRope/IBody.h"

namespace QuorvelRope {

// A point mass of the rope kept in plain fields; its object does not follow it. It starts where its
// object stands, so a laid-out rope placed anywhere in a level keeps its shape.
class Body : public engine::Component, public IBody {
 public:
  engine::Vec2 position;
  engine::Vec2 velocity;
  float mass = 0.0f;

  void OnCreate() override;

  engine::Vec2 Position() const override { return position; }
  void SetPosition(engine::Vec2 value) override { position = value; }
  engine::Vec2 Velocity() const override { return velocity; }
  void SetVelocity(engine::Vec2 value) override { velocity = value; }
  float Mass() const override { return mass; }
  void SetMass(float value) override { mass = value; }
};

}  // namespace QuorvelRope
