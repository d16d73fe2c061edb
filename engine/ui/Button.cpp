/*
 * Turns pointer events into clicks and a tint. Press and hover are kept as separate flags, so
 * dragging off a held button drops the pressed look and dragging back restores it.
 */
#include "engine/ui/Button.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Button::OnCreate() {
  RequireRect(Object());
  if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
  RefreshLook();
}

bool Button::IsInteractable() const {
  return interactable && IsActiveAndEnabled() && CanvasGroup::InteractableAt(Object());
}

void Button::RefreshLook() {
  Graphic* graphic = targetGraphic.Get();
  if (!graphic || transition != Transition::ColorTint) return;
  // Disabled wins over pressed. Channels are capped at 1 after scaling: 0.784 with a multiplier of
  // 2 gives 1, not 1.568.
  Color c = !IsInteractable() ? disabledColor : IsPressed() ? pressedColor : normalColor;
  const float m = colorMultiplier;
  graphic->SetTint(
      {std::min(1.0f, c.r * m), std::min(1.0f, c.g * m), std::min(1.0f, c.b * m), std::min(1.0f, c.a * m)});
}

void Button::LateTick() {
  // Polled because a group above or a public field can change without any event.
  RefreshLook();
}

void Button::OnDeactivate() {
  pressed_ = over_ = false;
  RefreshLook();
}

void Button::OnPressDown(const PointerEvent&) {
  pressed_ = IsInteractable();
  over_ = true;
  RefreshLook();
}

void Button::OnPressUp(const PointerEvent& e) {
  // Saved and cleared first, so click listeners already see the button released.
  const bool wasPressed = pressed_;
  pressed_ = false;
  RefreshLook();
  if (wasPressed && e.eligibleForClick && IsInteractable()) onClick.Raise();
}

void Button::OnHoverBegin(const PointerEvent&) {
  over_ = true;
  RefreshLook();
}

void Button::OnHoverEnd(const PointerEvent&) {
  over_ = false;
  RefreshLook();
}

}  // namespace engine
