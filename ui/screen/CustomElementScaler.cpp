/*
 * Rescales its own element once, on the first frame, from the ratio between the screen's aspect
 * and the reference aspect of the nearest canvas scaler. The element's own x and y scale are the
 * base, so running it a second time would compound the factor.
 */
#include "ui/screen/CustomElementScaler.h"

#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"
#include "ui/screen/ScreenAspect.h"

void CustomElementScaler::OnFirstFrame() {
  // A panel destroyed before its first frame has lost its scaler already.
  if (Object().IsDestroying()) return;
  const engine::CanvasScaler* scaler = ScreenAspect::FindScaler(Object());
  if (!scaler) {
    engine::Log::Error(NO_SCALER_ERROR);
    return;
  }
  engine::Transform& t = GetTransform();
  const engine::Vec3 own = t.LocalScale();
  const engine::Vec2 scale =
      CaluclateScale({own.x, own.y}, ScreenAspect::Reference(*scaler), ScreenAspect::Current());
  t.SetLocalScale({scale.x, scale.y, 0.0f});
}

engine::Vec2 CustomElementScaler::CaluclateScale(engine::Vec2 orginalScale, float orginalRatio,
                                                 float currentRatio) const {
  // With a reference of 0.5625 and a screen of 0.45 the factor is 0.8, or 1.25 when inverted.
  const float factor = inverseScale ? orginalRatio / currentRatio : currentRatio / orginalRatio;
  engine::Vec2 scale{orginalScale.x * factor * multiplierScale.x,
                     orginalScale.y * factor * multiplierScale.y};
  // The maximum is applied last, so it wins on an axis where the minimum is set above it.
  if (!ignoreMinScale) scale = CheckMinScale(scale);
  if (!ignoreMaxScale) scale = CheckMaxScale(scale);
  return scale;
}

engine::Vec2 CustomElementScaler::CheckMinScale(engine::Vec2 scale) const {
  if (scale.x <= minScale.x) scale.x = minScale.x;
  if (scale.y <= minScale.y) scale.y = minScale.y;
  return scale;
}

engine::Vec2 CustomElementScaler::CheckMaxScale(engine::Vec2 scale) const {
  if (scale.x >= maxScale.x) scale.x = maxScale.x;
  if (scale.y >= maxScale.y) scale.y = maxScale.y;
  return scale;
}
