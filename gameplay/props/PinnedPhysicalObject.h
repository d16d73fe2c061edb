#pragma once

#include "engine/physics/Joint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

// A hinged prop whose motor level events drive.
class PinnedPhysicalObject : public engine::Component {
 public:
  engine::Ref<engine::HingeJoint2D> joint;

  void OnCreate() override { joint = GetComponent<engine::HingeJoint2D>(); }

  void SetMotorSpeed(float speed);
};
