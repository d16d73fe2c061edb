#pragma once

#include "engine/scene/Math.h"

namespace QuorvelRope {

// A point the rope moves: where it is, how fast it goes and how heavy it is.
class IBody {
 public:
  virtual ~IBody() = default;
  virtual engine::Vec2 Position() const = 0;
  virtual void SetPosition(engine::Vec2 value) = 0;
  virtual engine::Vec2 Velocity() const = 0;
  virtual void SetVelocity(engine::Vec2 value) = 0;
  virtual float Mass() const = 0;
  virtual void SetMass(float value) = 0;
};

}  // namespace QuorvelRope
