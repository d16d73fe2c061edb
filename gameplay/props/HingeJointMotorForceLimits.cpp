/*
 * Checks the object's angle against both limits in each physics step and writes back the limit it
 * has passed, leaving the other two axes alone.
 */
#include "gameplay/props/HingeJointMotorForceLimits.h"

#include "engine/scene/Transform.h"

float HingeJointMotorForceLimits::WrappedAngle() const {
  const float middle = (lowerLimit + upperLimit) * 0.5f;
  // With limits -30 and 30, a reading of 350 becomes -10 and counts as inside.
  return middle + engine::DeltaAngle(middle, GetTransform().EulerAngles().z);
}

void HingeJointMotorForceLimits::SetTurn(float degrees) {
  const engine::Vec3 euler = GetTransform().EulerAngles();
  GetTransform().SetEulerAngles({euler.x, euler.y, degrees});
}

void HingeJointMotorForceLimits::PhysicsTick() {
  if (WrappedAngle() < lowerLimit) SetTurn(lowerLimit);
  if (WrappedAngle() > upperLimit) SetTurn(upperLimit);
}
