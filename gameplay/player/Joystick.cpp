/*
 * Turns a press on the pad into a direction no longer than 1 and moves the knob to match.
 * OnPressDown starts the drag, Tick follows the pointer, and Rest returns everything to zero.
 */
#include "gameplay/player/Joystick.h"

#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UiScreen.h"

void Joystick::OnCreate() {
  engine::RequireRect(Object());
}

void Joystick::OnDeactivate() {
  // Otherwise a stick switched off in mid-drag would keep its last direction.
  Rest();
}

void Joystick::OnPressDown(const engine::PointerEvent& event) {
  pressed = true;
  Follow(event.position);
}

void Joystick::Tick() {
  if (!pressed) return;
  if (!engine::Input::PointerHeld()) {
    Rest();
    return;
  }
  Follow(engine::Input::PointerPosition());
}

void Joystick::Follow(engine::Vec2 pointer) {
  engine::RectTransform& pad = engine::RequireRect(Object());
  engine::Vec2 local;
  if (!pad.ScreenToLocal(engine::UiScreen::PointerToOutput(pointer), local)) return;
  const engine::UiRect r = pad.Rect();
  const float radius = r.width * 0.5f;
  // A pad squashed flat has no direction to give.
  if (radius <= 0.0f) return;
  value = (local - r.Center()) * (1.0f / radius);
  // On a pad 200 wide, a pointer 50 right of centre gives 0.5, and one 150 right gives 1.5, cut to
  // 1.
  if (value.SqrLength() > 1.0f) value = value.Normalized();
  PlaceHandle();
}

void Joystick::Rest() {
  pressed = false;
  value = {};
  PlaceHandle();
}

void Joystick::PlaceHandle() {
  engine::RectTransform* knob = handle.Get();
  if (!knob) return;
  const engine::RectTransform& pad = engine::RequireRect(Object());
  knob->anchoredPosition = value * (pad.Rect().width * 0.5f * handleRange);
}
