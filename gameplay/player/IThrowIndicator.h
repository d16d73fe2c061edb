#pragma once

#include "engine/scene/Math.h"

// Shows where a throw with the current aim would go.
class IThrowIndicator {
 public:
  virtual ~IThrowIndicator() = default;
  // `gravity` is a gravity scale on the world's gravity.
  virtual void Show(engine::Vec3 originForce, engine::Vec3 throwDirection, float force, float mass,
                    float gravity) = 0;
  virtual void Hide() = 0;
  virtual bool IsOverlapping(engine::Vec3 point) const = 0;
};
