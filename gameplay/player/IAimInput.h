#pragma once

#include "engine/scene/Math.h"

class IAimListener;

// Turns the pointer into aim notices for the listeners registered with it.
class IAimInput {
 public:
  virtual ~IAimInput() = default;
  // Where the aim is anchored in the world.
  virtual engine::Vec3 AimPosition() const = 0;
  virtual void Register(IAimListener& listener) = 0;
  virtual void Unregister(IAimListener& listener) = 0;
};
