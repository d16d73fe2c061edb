#pragma once

#include <limits>

#include "engine/physics/PhysicsTypes.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

class b2Body;
class b2Joint;
class b2World;

namespace engine {

class PhysicsWorld;
class Rigidbody2D;

// A joint between the body on this object and `connectedBody` (or the world when none is set). The
// Box2D joint is made when both bodies exist and dropped when either goes; a joint whose connected
// body was destroyed stays empty and reads its connected body as gone.
class Joint2D : public Component {
 public:
  // Designer fields; use the setters at run time.
  Ref<Rigidbody2D> connectedBody;
  Vec2 anchor;           // in this object's space
  Vec2 connectedAnchor;  // in the connected object's space, or world space without a connected body
  bool autoConfigureConnectedAnchor = true;
  bool enableCollision = false;
  float breakForce = std::numeric_limits<float>::infinity();

  void OnActivate() override;
  void OnDeactivate() override;
  void OnRemoved() override;

  Rigidbody2D* AttachedRigidbody() const;
  Rigidbody2D* ConnectedBody() const { return connectedBody.Get(); }
  void SetConnectedBody(Rigidbody2D* body);
  void SetAnchor(Vec2 value);
  void SetConnectedAnchor(Vec2 value);
  void SetAutoConfigureConnectedAnchor(bool value);
  void SetEnableCollision(bool value);
  void SetBreakForce(float value);

  // A joint exists in the world.
  bool HasJoint() const { return joint_ != nullptr; }
  // The connected body was destroyed or the joint broke: the joint stays empty.
  bool IsDropped() const { return dropped_; }
  Vec2 ReactionForce() const;
  float ReactionTorque() const;

 protected:
  struct Bodies {
    b2Body* own;
    b2Body* connected;
    Vec2 worldAnchor;
    Vec2 worldConnectedAnchor;
  };
  virtual b2Joint* MakeJoint(b2World& world, const Bodies& bodies) = 0;
  // New anchors, bodies or lengths: the joint is made again.
  void Recreate();
  b2Joint* joint_ = nullptr;

 private:
  friend class PhysicsWorld;
  friend class WorldListeners;

  // False while a body is still missing; the world retries before each step.
  bool TryCreate();
  void DestroyJoint();
  void Dropped();
  void CountBreakable(bool counted);

  PhysicsWorld* world_ = nullptr;
  b2Body* connectedB2_ = nullptr;
  bool live_ = false;
  bool dropped_ = false;
  bool countedBreakable_ = false;
};

struct JointAngleLimits2D {
  float min = 0.0f;  // degrees
  float max = 0.0f;
};

struct JointMotor2D {
  float motorSpeed = 0.0f;  // degrees per second
  float maxMotorTorque = 10000.0f;
};

// A revolute joint. Angles are the body's turn relative to the connected body since the joint was
// made; limits are compared after wrapping that angle around the middle of the limits.
class HingeJoint2D : public Joint2D {
 public:
  bool useLimits = false;
  JointAngleLimits2D limits;
  bool useMotor = false;
  JointMotor2D motor;

  void SetUseLimits(bool value);
  void SetLimits(JointAngleLimits2D value);
  void SetUseMotor(bool value);
  void SetMotor(JointMotor2D value);
  float JointAngle() const;  // degrees
  float JointSpeed() const;  // degrees per second

 protected:
  b2Joint* MakeJoint(b2World& world, const Bodies& bodies) override;

 private:
  bool ValidLimits(JointAngleLimits2D l) const;
};

// Keeps two anchor points at a fixed distance.
class DistanceJoint2D : public Joint2D {
 public:
  DistanceJoint2D() { autoConfigureConnectedAnchor = false; }

  float distance = 1.0f;
  bool autoConfigureDistance = true;  // take the anchors' distance when the joint is made

  void SetDistance(float value);
  void SetAutoConfigureDistance(bool value);

 protected:
  b2Joint* MakeJoint(b2World& world, const Bodies& bodies) override;
};

}  // namespace engine
