/*
 * Sorts the screen into narrower, wider or equal to the canvas's reference, adds an element scaler
 * to the same object, copies the matching set of limits into it and then removes itself. The
 * scaling itself is left to the added component, which measures the same two aspects again.
 */
#include "ui/screen/CustomElementScalerThickAndThin.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "ui/screen/CustomElementScaler.h"
#include "ui/screen/ScreenAspect.h"

namespace {

// Equal up to a millionth of their size.
bool Approximately(float a, float b) {
  // The second term keeps the tolerance above zero when both numbers are zero or nearly so;
  // without it two zeros would not count as equal.
  return std::abs(b - a) < std::max(1e-6f * std::max(std::abs(a), std::abs(b)),
                                    std::numeric_limits<float>::denorm_min() * 8.0f);
}

// What one kind of screen hands to the element scaler.
struct Limits {
  // Configure fills these by position, so a change of order here must be made there too.
  engine::Vec2 min, max, multiplier;
  bool ignoreMin, ignoreMax, inverse;
};

void SetLimits(CustomElementScaler& scaler, const Limits& limits) {
  scaler.minScale = limits.min;
  scaler.maxScale = limits.max;
  scaler.multiplierScale = limits.multiplier;
  scaler.ignoreMinScale = limits.ignoreMin;
  scaler.ignoreMaxScale = limits.ignoreMax;
  scaler.inverseScale = limits.inverse;
}

}  // namespace

void CustomElementScalerThickAndThin::OnFirstFrame() {
  // A panel destroyed before its first frame has lost its scaler already.
  if (Object().IsDestroying()) return;
  const engine::CanvasScaler* canvasScaler = ScreenAspect::FindScaler(Object());
  if (!canvasScaler) {
    engine::Log::Error(NO_SCALER_ERROR);
    return;
  }
  const ScreenSize size = DetectScreenSize(ScreenAspect::Reference(*canvasScaler), ScreenAspect::Current());
  // The added scaler reads its limits in its own OnFirstFrame, so they have to be in place before
  // that runs.
  Configure(*Object().AddComponent<CustomElementScaler>(), size);
  GetScene().Destroy(this);
}

ScreenSize CustomElementScalerThickAndThin::DetectScreenSize(float orginalRatio, float currentRatio) const {
  const float difference = std::abs(currentRatio - orginalRatio);
  // A negative sensitivity counts as its size. With a reference of 0.5625 and the default 0.001, a
  // screen of 0.563 is Normal, 0.45 is Thick and 0.75 is Thin.
  const float sensitivity = std::abs(sensitivyDetectionScreenSize);
  if (difference <= sensitivity || Approximately(difference, sensitivity)) return ScreenSize::Normal;
  return currentRatio < orginalRatio ? ScreenSize::Thick : ScreenSize::Thin;
}

void CustomElementScalerThickAndThin::Configure(CustomElementScaler& scaler, ScreenSize size) const {
  switch (size) {
    case ScreenSize::Thin:
      // On a wider screen current over reference is above 1, so shrinking needs the inverted
      // ratio.
      SetLimits(scaler, {minThinScale, maxThinScale, multiplierThinScale, ignoreThinMinScale,
                         ignoreThinMaxScale, resizeMode == ResizeMode::ResizeSmaller});
      break;
    case ScreenSize::Thick:
      // On a narrower screen the plain ratio is already below 1, so here it is growing that needs
      // the inversion.
      SetLimits(scaler, {minThickScale, maxThickScale, multiplierThickScale, ignoreThickMinScale,
                         ignoreThickMaxScale, resizeMode == ResizeMode::ResizeBigger});
      break;
    case ScreenSize::Normal: {
      // At the reference the element keeps its own scale.
      const engine::Vec2 own{GetTransform().LocalScale().x, GetTransform().LocalScale().y};
      // Equal lower and upper limits pin the result to the element's own scale, whatever small
      // factor remains within the sensitivity.
      SetLimits(scaler, {own, own, {1.0f, 1.0f}, false, false, false});
      break;
    }
  }
}
