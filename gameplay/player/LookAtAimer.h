#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "gameplay/player/IAimListener.h"

// Turns a part of the character (an arm, a weapon) toward the aim, and lets it swing back after the
// release.
class LookAtAimer : public engine::Component, public IAimListener {
 public:
  static constexpr float SWING_BACK_DELAY = 0.25f;
  static constexpr float SWING_BACK_SPEED = 360.0f;  // degrees per second
  static constexpr float SETTLED_ANGLE = 0.1f;       // degrees

  engine::ObjectRef rotateTransform;
  // Swing back after the release; snap back when off.
  bool animate = false;
  engine::Quat defaultRotation;

  void OnCreate() override;
  void OnAimBegin(engine::Vec3 point) override;
  void OnAimUpdate(engine::Vec3 point) override { Turn(point); }
  void OnAimEnd(engine::Vec3 point) override;

 private:
  void Turn(engine::Vec3 aim);
  engine::Routine SwingBack();

  engine::RoutineHandle swingBack;
};
