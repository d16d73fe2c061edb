#include "ui/screen/ScreenAspect.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/UiScreen.h"

namespace ScreenAspect {

float Current() {
  return static_cast<float>(engine::UiScreen::Width()) / static_cast<float>(engine::UiScreen::Height());
}

float Reference(const engine::CanvasScaler& scaler) {
  const engine::Vec2 r = scaler.referenceResolution;
  // A scaler authored with no height has no shape to keep: treat it as the portrait reference.
  return r.x > 0.0f && r.y > 0.0f ? r.x / r.y : PERFECT_ASPECT;
}

engine::CanvasScaler* FindScaler(const engine::GameObject& object) {
  return object.GetComponentInParent<engine::CanvasScaler>();
}

}  // namespace ScreenAspect
