#pragma once

#include "engine/scene/Math.h"

// Hears the three aim notices of an aim input. `point` is the aim vector (a drag vector or a unit
// direction, z = 0); launchers multiply it by their force. Listeners are components: inputs hold them
// by weak handle, so a destroyed listener is never called.
class IAimListener {
 public:
  virtual ~IAimListener() = default;
  virtual void OnAimBegin(engine::Vec3 point) = 0;
  virtual void OnAimUpdate(engine::Vec3 point) = 0;
  virtual void OnAimEnd(engine::Vec3 point) = 0;
};

class AimVector {
 public:
  // Shorter than this has no direction to act along.
  static constexpr float MIN_LENGTH = 1e-3f;

  // A release with such a vector is no shot: no launch, no `OnPlayerShoot`, no ray cast.
  static bool IsNearZero(engine::Vec3 point) { return point.XY().SqrLength() < MIN_LENGTH * MIN_LENGTH; }
};
