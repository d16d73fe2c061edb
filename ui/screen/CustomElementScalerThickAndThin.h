#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Math.h"

enum class ResizeMode : int { ResizeSmaller = 0, ResizeBigger = 1 };
enum class ScreenSize : int { Normal = 0, Thick = 1, Thin = 2 };

class CustomElementScaler;

// Sets up an element scaler for the kind of screen: its own limits for screens narrower (thick) and
// wider (thin) than the canvas's reference, none at the reference. It removes itself once done.
class CustomElementScalerThickAndThin : public engine::Component {
 public:
  static constexpr const char* NO_SCALER_ERROR = "CustomElementScalerThickAndThin need CanvasScaler to work";

  float sensitivyDetectionScreenSize = 0.001f;
  ResizeMode resizeMode = ResizeMode::ResizeSmaller;
  engine::Vec2 minThickScale{0.3f, 0.3f};
  engine::Vec2 maxThickScale{1.0f, 1.0f};
  engine::Vec2 multiplierThickScale{1.0f, 1.0f};
  bool ignoreThickMinScale = false;
  bool ignoreThickMaxScale = false;
  engine::Vec2 minThinScale{0.3f, 0.3f};
  engine::Vec2 maxThinScale{1.0f, 1.0f};
  engine::Vec2 multiplierThinScale{1.0f, 1.0f};
  bool ignoreThinMinScale = false;
  bool ignoreThinMaxScale = false;

  void OnFirstFrame() override;

  ScreenSize DetectScreenSize(float orginalRatio, float currentRatio) const;

 private:
  void Configure(CustomElementScaler& scaler, ScreenSize size) const;
};
