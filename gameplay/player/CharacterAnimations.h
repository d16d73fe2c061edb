#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Math.h"

// Brings the arm back to its resting rotation a while after the player stops aiming. Bindings on the
// character call OnAiming and OnStopAiming.
class CharacterAnimations : public engine::Component {
 public:
  engine::ObjectRef armTransform;
  float armReturnAnimationTime = 0.0f;
  float animationDelay = 0.0f;
  // The arm's world rotation at creation.
  engine::Quat targetRotation;

  void OnCreate() override;
  void OnAiming();
  void OnStopAiming();

 private:
  engine::Routine ArmReturn();

  engine::RoutineHandle armReturn;
  bool armReturnStarted = false;
};
