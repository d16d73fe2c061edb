#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/PointerEvent.h"
#include "engine/ui/RectTransform.h"

// The on-screen stick: a press on its pad and the drag after it give a direction with each axis in
// -1 .. 1; at rest (not pressed) both read 0.
class Joystick : public engine::Component, public engine::IPointerTarget {
 public:
  engine::Ref<engine::RectTransform> handle;
  // How far the knob travels, as a share of the pad's half width.
  float handleRange = 1.0f;

  float Horizontal() const { return value.x; }
  float Vertical() const { return value.y; }
  engine::Vec2 Direction() const { return value; }

  void OnCreate() override;
  void OnDeactivate() override;
  void Tick() override;
  void OnPressDown(const engine::PointerEvent& event) override;

 private:
  void Follow(engine::Vec2 pointer);
  void Rest();
  void PlaceHandle();

  engine::Vec2 value;
  bool pressed = false;
};
