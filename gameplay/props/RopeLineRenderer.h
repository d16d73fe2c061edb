#pragma once

#include <vector>

#include "engine/render/LineRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

// Draws a rope as one line through the objects that carry its joints.
class RopeLineRenderer : public engine::Component {
 public:
  engine::Ref<engine::LineRenderer> lineRenderer;
  std::vector<engine::ObjectRef> points;

  void OnCreate() override { Collect(); }
  void Tick() override;

 private:
  void Collect();
};
