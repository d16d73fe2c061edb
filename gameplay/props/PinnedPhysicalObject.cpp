/*
 * Sets a hinge's motor speed and switches the motor on; nothing happens without a joint.
 */
#include "gameplay/props/PinnedPhysicalObject.h"

void PinnedPhysicalObject::SetMotorSpeed(float speed) {
  engine::HingeJoint2D* hinge = joint.Get();
  if (!hinge) return;
  // Changing a copy keeps the motor's other settings.
  engine::JointMotor2D motor = hinge->motor;
  motor.motorSpeed = speed;
  hinge->SetMotor(motor);
  hinge->SetUseMotor(true);
}
