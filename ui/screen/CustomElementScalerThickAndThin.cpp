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
  return std::abs(b - a) < std::max(1e-6f * std::max(std::abs(a), std::abs(b)),
                                    std::numeric_limits<float>::denorm_min() * 8.0f);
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
  Configure(*Object().AddComponent<CustomElementScaler>(), size);
  GetScene().Destroy(this);
}

ScreenSize CustomElementScalerThickAndThin::DetectScreenSize(float orginalRatio, float currentRatio) const {
  const float difference = std::abs(currentRatio - orginalRatio);
  const float sensitivity = std::abs(sensitivyDetectionScreenSize);
  if (difference <= sensitivity || Approximately(difference, sensitivity)) return ScreenSize::Normal;
  return currentRatio < orginalRatio ? ScreenSize::Thick : ScreenSize::Thin;
}

void CustomElementScalerThickAndThin::Configure(CustomElementScaler& scaler, ScreenSize size) const {
  switch (size) {
    case ScreenSize::Thin:
      scaler.minScale = minThinScale;
      scaler.maxScale = maxThinScale;
      scaler.multiplierScale = multiplierThinScale;
      scaler.ignoreMinScale = ignoreThinMinScale;
      scaler.ignoreMaxScale = ignoreThinMaxScale;
      scaler.inverseScale = resizeMode == ResizeMode::ResizeSmaller;
      break;
    case ScreenSize::Thick:
      scaler.minScale = minThickScale;
      scaler.maxScale = maxThickScale;
      scaler.multiplierScale = multiplierThickScale;
      scaler.ignoreMinScale = ignoreThickMinScale;
      scaler.ignoreMaxScale = ignoreThickMaxScale;
      scaler.inverseScale = resizeMode == ResizeMode::ResizeBigger;
      break;
    case ScreenSize::Normal: {
      const engine::Vec3 own = GetTransform().LocalScale();
      scaler.minScale = scaler.maxScale = {own.x, own.y};
      scaler.multiplierScale = {1.0f, 1.0f};
      scaler.ignoreMinScale = scaler.ignoreMaxScale = scaler.inverseScale = false;
      break;
    }
  }
}
