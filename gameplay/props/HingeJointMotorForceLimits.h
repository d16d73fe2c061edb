#pragma once

#include "engine/scene/Component.h"

// Keeps a hinged body's turn within [lowerLimit, upperLimit] degrees, set back in each physics step.
class HingeJointMotorForceLimits : public engine::Component {
 public:
  float lowerLimit = 0.0f;
  float upperLimit = 0.0f;

  void PhysicsTick() override;

 private:
  // The object's turn, wrapped to within half a turn of the middle of the limits.
  float WrappedAngle() const;
  void SetTurn(float degrees);
};
