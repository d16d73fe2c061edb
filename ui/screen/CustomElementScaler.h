/*
 * Holds the limits and switches that turn an aspect ratio into an element's scale; they are read
 * on the first frame, so later changes do not rescale the element.
 */
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Math.h"

// Scales an element with the screen's aspect against its canvas's reference aspect, within limits.
class CustomElementScaler : public engine::Component {
 public:
  static constexpr const char* NO_SCALER_ERROR = "CustomElementScaler need CanvasScaler to work";

  // Both limits bound the finished scale, after the multiplier, and each axis is held separately.
  engine::Vec2 minScale{0.3f, 0.3f};
  engine::Vec2 maxScale{1.0f, 1.0f};
  engine::Vec2 multiplierScale{1.0f, 1.0f};
  bool ignoreMinScale = false;
  bool ignoreMaxScale = false;
  bool inverseScale = false;

  void OnFirstFrame() override;

  engine::Vec2 CaluclateScale(engine::Vec2 orginalScale, float orginalRatio, float currentRatio) const;
  engine::Vec2 CheckMinScale(engine::Vec2 scale) const;
  engine::Vec2 CheckMaxScale(engine::Vec2 scale) const;
};
