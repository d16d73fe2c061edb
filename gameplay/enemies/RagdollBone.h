#pragma once

#include "engine/physics/PhysicsTypes.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Math.h"

namespace engine {
class Rigidbody2D;
}

// One bone of a character body. Animated, it is a plain posed part; simulated, it has a body, its
// collider and a limited hinge to its parent part.
class RagdollBone : public engine::Component {
 public:
  engine::Ref<engine::Rigidbody2D> boneRigidBody;
  engine::Vec3 startingPos;
  engine::Quat startingRot;
  float boneMass = 10.0f;
  float boneAngleLimitMin = -35.0f;
  float boneAngleLimitMax = 35.0f;
  // The part the hinge holds on to; empty means the bone's parent.
  engine::ObjectRef ParentRig;
  bool hasNoJoint = false;

  void OnCreate() override;

  void EnableBone(float gravityScale);
  void DisableBone();
  void ResetVelocity();
  void AddForce(engine::Vec2 force, engine::ForceMode2D mode = engine::ForceMode2D::Force);
  void AddForceOnPosition(engine::Vec2 force, engine::Vec2 worldPoint,
                          engine::ForceMode2D mode = engine::ForceMode2D::Force);

  // A bone without a body reads as not simulated and ignores the write.
  bool Simulated() const;
  void SetSimulated(bool value);
  // The body when the bone has one.
  engine::Rigidbody2D* Body() const;

 private:
  engine::Rigidbody2D* TakeOrAddBody();
  void AddHinge();
  engine::GameObject* HingeTarget() const;
};
