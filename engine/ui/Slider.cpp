/*
 * Keeps a number between two ends and holds the fill and handle anchors in step with it. Press and
 * drag events share SetFromPointer, which turns the pointer's place across the element into a
 * fraction and passes it on to SetValue.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiScreen.h"

namespace engine {

void Slider::OnCreate() {
  RequireRect(Object());
  value_ = Clamped(value_);
  UpdateVisuals();
}

bool Slider::IsInteractable() const {
  return interactable && IsActiveAndEnabled() && CanvasGroup::InteractableAt(Object());
}

float Slider::Clamped(float value) const {
  // The ends may be given in reverse: with 10 and 0 a value of 8 is kept, and NormalizedValue
  // makes it 0.2, counted from minValue.
  const float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
  value = std::clamp(value, lo, hi);
  return wholeNumbers ? std::round(value) : value;
}

float Slider::NormalizedValue() const {
  // Equal ends would divide by zero.
  if (maxValue == minValue) return 0.0f;
  return std::clamp((value_ - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

void Slider::SetValueWithoutNotify(float value) {
  value_ = Clamped(value);
  UpdateVisuals();
}

void Slider::SetValue(float value) {
  const float old = value_;
  SetValueWithoutNotify(value);
  // Compared after clamping and rounding, so dragging beyond an end or within the same whole
  // number raises nothing.
  if (value_ != old) onValueChanged.Raise(value_);
}

void Slider::UpdateVisuals() {
  const float t = NormalizedValue();
  if (auto* fill = fillRect.Get()) {
    // Only the horizontal anchors follow the value; the vertical ones stay as laid out.
    fill->anchorMin = {0.0f, fill->anchorMin.y};
    fill->anchorMax = {t, fill->anchorMax.y};
  }
  if (auto* handle = handleRect.Get()) {
    handle->anchorMin = {t, handle->anchorMin.y};
    handle->anchorMax = {t, handle->anchorMax.y};
  }
}

void Slider::SetFromPointer(const PointerEvent& e) {
  if (!IsInteractable()) return;
  RectTransform& rect = RequireRect(Object());
  Vec2 local;
  if (!rect.ScreenToLocal(UiScreen::PointerToOutput(e.position), local)) return;
  const UiRect r = rect.Rect();
  if (r.width <= 0.0f) return;
  SetNormalizedValue(std::clamp((local.x - r.x) / r.width, 0.0f, 1.0f));
}

void Slider::OnPressDown(const PointerEvent& e) {
  SetFromPointer(e);
}
void Slider::OnBeginDrag(const PointerEvent& e) {
  SetFromPointer(e);
}
void Slider::OnDrag(const PointerEvent& e) {
  SetFromPointer(e);
}

}  // namespace engine
