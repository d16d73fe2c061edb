#pragma once

#include "gameplay/props/QuorvelRope/IConstrain.h"

namespace QuorvelRope {

// Keeps each particle within `distance` of the one before it, stopping it where it is pulled back.
class DistanceConstrain : public IConstrain {
 public:
  float distance = 0.0f;
  float distanceSqr = 0.0f;

  explicit DistanceConstrain(float maxDistance)
      : distance(maxDistance), distanceSqr(maxDistance * maxDistance) {}

  void Apply(const std::vector<std::unique_ptr<Particle>>& particles, float time) override;
};

}  // namespace QuorvelRope
