/*
 * Copies the rope's particle positions into the line every tick and resizes it to match, so a
 * rebuilt chain needs no extra call.
 */
#include "gameplay/props/QuorvelRope/DynamicRopeLineRenderer.h"

namespace QuorvelRope {

void DynamicRopeLineRenderer::Tick() {
  engine::LineRenderer* line = lineRenderer.Get();
  const DynamicRope* drawn = rope.Get();
  if (!line || !drawn) return;
  const auto& particles = drawn->Particles();
  line->points.resize(particles.size());
  for (std::size_t i = 0; i < particles.size(); ++i) line->points[i] = {particles[i]->Position(), 0.0f};
}

}  // namespace QuorvelRope
