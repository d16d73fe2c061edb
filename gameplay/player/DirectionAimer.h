#pragma once

#include "engine/render/LineRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "gameplay/player/IAimListener.h"

// A straight line from a point along the aim while the player aims.
class DirectionAimer : public engine::Component, public IAimListener {
 public:
  // The line renderer on this object when unset.
  engine::Ref<engine::LineRenderer> lineRenderer;
  float lineLength = 1.0f;
  // Where the line starts; the line renderer's own object when unset.
  engine::ObjectRef aimTransform;

  void OnCreate() override;
  void OnAimBegin(engine::Vec3 point) override;
  void OnAimUpdate(engine::Vec3 point) override { Aim(point); }
  void OnAimEnd(engine::Vec3 point) override;

 private:
  void Aim(engine::Vec3 direction);
};
