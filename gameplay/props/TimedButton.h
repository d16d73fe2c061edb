/*
 * Declares a button whose press, timed release and arrow sweep form one cycle guarded by a single
 * flag.
 */
#pragma once

#include "engine/data/Event.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Math.h"
#include "engine/scene/Transform.h"

// A button that stays down for a while, its arrow sweeping the time away, then comes back up.
class TimedButton : public engine::Component {
 public:
  float timeToUnpress = 3.0f;
  // Seconds the arrow takes to swing back; presses are still refused during it.
  float unpressAnimationTime = 0.5f;
  engine::ObjectRef pushTransform;
  engine::Vec3 pressedOffset{};
  engine::ObjectRef arrowTransform;
  // Degrees about Z: x is the resting angle, y the one the arrow nears as the time runs out.
  engine::Vec2 arrowRotationMinMax{};
  engine::Event<> OnPressed;
  engine::Event<> OnUnpressed;
  engine::Ref<engine::SpriteRenderer> renderer;
  bool isPressed = false;
  engine::Quat arrowStartRotation;
  engine::Quat arrowEndRotation;

  void OnCreate() override;
  void OnZoneEnter(engine::Collider2D& other) override;

  void PressButton();

 private:
  engine::Routine Release();
  void TurnArrow(float fromDegrees, float toDegrees, float elapsed, float duration);
  void MovePush(engine::Vec3 by);
};
