/*
 * Sets the scaler beside it to follow the canvas's height or its width by comparing the screen's
 * aspect with 9:16. It runs on the first frame and again when the operation is called; without a
 * scaler it logs an error and changes nothing.
 */
#include "ui/screen/CanvasScalerMatchToAspectRation.h"

#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasScaler.h"
#include "ui/screen/ScreenAspect.h"

void CanvasScalerMatchToAspectRation::CalculateAndSetAspectRatio() {
  // A panel destroyed before its first frame has lost its scaler already.
  if (Object().IsDestroying()) return;
  auto* scaler = GetComponent<engine::CanvasScaler>();
  if (!scaler) {
    engine::Log::Error("CanvasScalerMatchToAspectRation on \"" + Object().Name() + "\" has no CanvasScaler");
    return;
  }
  const float ratio = ScreenAspect::Current();
  scaler->matchWidthOrHeight = inverseScale ? InverseScale(ScreenAspect::PERFECT_ASPECT, ratio)
                                            : Scale(ScreenAspect::PERFECT_ASPECT, ratio);
}

// The comparison is strict: a 1080 by 1920 screen, exactly 0.5625, follows the width, while 1536
// by 2048 gives 0.75 and follows the height.
float CanvasScalerMatchToAspectRation::Scale(float perfectAspect, float ratio) {
  return perfectAspect < ratio ? FOLLOW_HEIGHT : FOLLOW_WIDTH;
}

float CanvasScalerMatchToAspectRation::InverseScale(float perfectAspect, float ratio) {
  return perfectAspect < ratio ? FOLLOW_WIDTH : FOLLOW_HEIGHT;
}
