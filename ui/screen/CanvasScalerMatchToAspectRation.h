#pragma once

#include "engine/scene/Component.h"

// On a canvas with a scaler: screens wider than 9:16 keep the canvas's full height, the others its full
// width (the other way round with `inverseScale`).
class CanvasScalerMatchToAspectRation : public engine::Component {
 public:
  static constexpr float FOLLOW_WIDTH = 0.0f;
  static constexpr float FOLLOW_HEIGHT = 1.0f;

  bool inverseScale = false;

  void OnFirstFrame() override { CalculateAndSetAspectRatio(); }

  void CalculateAndSetAspectRatio();
  // The scaler's match for a screen of aspect `ratio`.
  static float Scale(float perfectAspect, float ratio);
  static float InverseScale(float perfectAspect, float ratio);
};
