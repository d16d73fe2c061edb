/*
 * Walks the chain in list order, so a particle that was pulled back is the anchor for the next.
 * With distance 2, one lying 3 away is put 2 away on the same line.
 */
#include "gameplay/props/QuorvelRope/DistanceConstrain.h"

#include "gameplay/props/QuorvelRope/Particle.h"

namespace QuorvelRope {

void DistanceConstrain::Apply(const std::vector<std::unique_ptr<Particle>>& particles, float /*time*/) {
  for (const auto& particle : particles) {
    Particle* previous = particle->Previous();
    if (!previous) continue;
    const engine::Vec2 offset = particle->Position() - previous->Position();
    if (offset.SqrLength() <= distanceSqr) continue;
    particle->SetPosition(previous->Position() + offset.Normalized() * distance);
    particle->SetVelocity({});
  }
}

}  // namespace QuorvelRope
