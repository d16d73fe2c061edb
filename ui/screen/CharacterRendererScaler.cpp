#include "ui/screen/CharacterRendererScaler.h"

#include <algorithm>

#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "ui/screen/ScreenAspect.h"

void CharacterRendererScaler::OnFirstFrame() {
  // A panel destroyed before its first frame has lost its scaler already.
  if (Object().IsDestroying()) return;
  RT = &engine::RequireRect(Object());
  CS = ScreenAspect::FindScaler(Object());
  const engine::CanvasScaler* scaler = CS.Get();
  if (!scaler) {
    engine::Log::Error("CharacterRendererScaler on \"" + Object().Name() + "\" has no CanvasScaler above it");
    return;
  }
  const float s = ScaleFor(ScreenAspect::Reference(*scaler), ScreenAspect::Current());
  GetTransform().SetLocalScale({s, s, 0.0f});
}

float CharacterRendererScaler::ScaleFor(float referenceAspect, float screenAspect) const {
  float a = screenAspect / referenceAspect;
  a *= referenceAspect > screenAspect ? maxWidthScale : maxHeightScale;
  // Designer limits given the wrong way round must not trip the clamp.
  return std::clamp(a, std::min(maxHeightScale, maxWidthScale), std::max(maxHeightScale, maxWidthScale));
}
