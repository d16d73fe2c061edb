#pragma once

#include "engine/render/LineRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "gameplay/props/QuorvelRope/DynamicRope.h"

namespace QuorvelRope {

// Draws a spring rope as a line through its particles.
class DynamicRopeLineRenderer : public engine::Component {
 public:
  engine::Ref<engine::LineRenderer> lineRenderer;
  engine::Ref<DynamicRope> rope;

  void Tick() override;
};

}  // namespace QuorvelRope
