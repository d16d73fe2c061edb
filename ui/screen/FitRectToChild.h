#pragma once

#include "engine/data/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Math.h"

namespace engine {
class RectTransform;
}

// A panel that takes its content's height, up to what the canvas leaves beside its siblings.
class FitRectToChild : public engine::Component {
 public:
  engine::Ref<engine::RectTransform> childRect;
  engine::Ref<engine::RectTransform> rect;
  engine::Ref<engine::RectTransform> parentRect;
  engine::Event<> onChildReachedMaxSize;
  engine::Vec2 childSize{};
  float siblingsHeight = 0.0f;

  void OnCreate() override;
  void OnFirstFrame() override;
  void LateTick() override { ResizePanel(); }

  void ResizePanel();
  float MaximalHeight() const;

 private:
  void FillReferences();
};
