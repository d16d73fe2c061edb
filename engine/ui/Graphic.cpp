/*
 * Supplies the rectangle, default hit test and final colour that concrete graphics build on.
 */
#include "engine/ui/Graphic.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace engine {

void Graphic::OnCreate() {
  RequireRect(Object());
  UiSystem::Of(GetScene());
}

RectTransform& Graphic::Rect() const {
  return RequireRect(Object());
}

bool Graphic::HitTest(Vec2 local) const {
  return Rect().Rect().Contains(local);
}

Color Graphic::DrawnColor(float groupAlpha) const {
  // Channels multiply: alpha 0.5, tint alpha 0.5 and group alpha 0.5 give 0.125.
  return {color.r * tint_.r, color.g * tint_.g, color.b * tint_.b, color.a * tint_.a * groupAlpha};
}

}  // namespace engine
