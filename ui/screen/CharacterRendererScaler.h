#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class CanvasScaler;
class RectTransform;
}  // namespace engine

// On the element that shows the character inside a panel: larger on narrow screens, smaller on wide
// ones, between `maxHeightScale` and `maxWidthScale`.
class CharacterRendererScaler : public engine::Component {
 public:
  engine::Ref<engine::RectTransform> RT;
  engine::Ref<engine::CanvasScaler> CS;
  float maxWidthScale = 1.3f;
  float maxHeightScale = 0.9f;

  void OnFirstFrame() override;

  float ScaleFor(float referenceAspect, float screenAspect) const;
};
