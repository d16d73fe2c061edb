#pragma once

#include <memory>
#include <vector>

namespace QuorvelRope {

class Particle;

// A rule applied to the whole chain after each sub-step.
class IConstrain {
 public:
  virtual ~IConstrain() = default;
  virtual void Apply(const std::vector<std::unique_ptr<Particle>>& particles, float time) = 0;
};

}  // namespace QuorvelRope
