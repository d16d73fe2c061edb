/*
 * Keeps a Box2D joint matched to a component's settings while the component is active. TryCreate
 * gathers the bodies and world anchors, and the subclass's MakeJoint builds the joint from them;
 * if something is not ready yet, the component waits in the world's queue. Settings Box2D fixes at
 * creation go through Recreate, while hinge limits and motor are changed on the live joint.
 * Setters also work with no joint: the stored value is used at the next creation.
 */
#include "engine/physics/Joint2D.h"

#include "engine/physics/B2Util.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/Log.h"
#include "engine/platform/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace engine {

void Joint2D::OnActivate() {
  live_ = true;
  world_ = &PhysicsWorld::Of(GetScene());
  if (!TryCreate()) world_->QueueJoint(this);
}

void Joint2D::OnDeactivate() {
  live_ = false;
  DestroyJoint();
}

void Joint2D::OnRemoved() {
  live_ = false;
  DestroyJoint();
  // The component may still be waiting in the world's queue, where destroying the joint does not
  // reach.
  if (world_) world_->ForgetJoint(this);
}

Rigidbody2D* Joint2D::AttachedRigidbody() const {
  return GetComponent<Rigidbody2D>();
}

// True means there is nothing left to wait for, even if no joint was made; false asks the caller
// to try again later.
bool Joint2D::TryCreate() {
  if (!live_ || dropped_ || joint_ || !world_) return true;
  Rigidbody2D* own = AttachedRigidbody();
  if (!own || !own->body_) return false;
  Rigidbody2D* other = connectedBody.Get();
  // An empty Ref with a valid key once named a body, unlike one that was never set, which ties the
  // joint to the ground.
  if (!other && connectedBody.Key().index != SlotKey::INVALID) {
    // Set to a body that no longer exists.
    Dropped();
    return true;
  }
  if (other && !other->body_) return false;
  if (other == own) {
    Log::Error("physics: a joint cannot connect a body to itself");
    return true;
  }
  // Box2D cannot create joints in the middle of a step.
  if (world_->B2().IsLocked()) return false;
  // MakeJoint turns world anchors into body-local ones, so the bodies must first stand where their
  // transforms say.
  own->SyncFromTransform();
  if (other) other->SyncFromTransform();

  Bodies bodies{own->body_, other ? other->body_ : world_->Ground(), {}, {}};
  bodies.worldAnchor = GetTransform().TransformPoint(Vec3(anchor)).XY();
  // Makes both anchors start at one world point. With unrotated, unscaled objects, this one at
  // (2,0), anchor (1,0) and the other at (5,0), the point is (3,0) and connectedAnchor becomes
  // (-2,0). Without another body, connectedAnchor is in world coordinates.
  if (autoConfigureConnectedAnchor)
    connectedAnchor = other ? other->GetTransform().InverseTransformPoint(Vec3(bodies.worldAnchor)).XY()
                            : bodies.worldAnchor;
  bodies.worldConnectedAnchor =
      other ? other->GetTransform().TransformPoint(Vec3(connectedAnchor)).XY() : connectedAnchor;
  if (!bodies.worldAnchor.IsFinite() || !bodies.worldConnectedAnchor.IsFinite()) {
    Log::Error("physics: ignored a joint with a non-finite anchor");
    return true;
  }
  joint_ = MakeJoint(world_->B2(), bodies);
  if (joint_) {
    joint_->GetUserData().pointer = reinterpret_cast<uintptr_t>(this);
    connectedB2_ = bodies.connected;
    CountBreakable(std::isfinite(breakForce));
  }
  return true;
}

void Joint2D::DestroyJoint() {
  if (!joint_ || !world_) return;
  world_->B2().DestroyJoint(joint_);
  joint_ = nullptr;
  connectedB2_ = nullptr;
  CountBreakable(false);
}

void Joint2D::CountBreakable(bool counted) {
  // The flag records whether this joint is in the world's tally, so repeated calls cannot count it
  // twice.
  if (countedBreakable_ == counted || !world_) return;
  countedBreakable_ = counted;
  world_->breakableJoints_ += counted ? 1 : -1;
}

void Joint2D::Dropped() {
  // Once connectedBody is reset it looks as if it had never been set; this flag stops a later
  // Recreate from tying the joint to the ground. SetConnectedBody clears it.
  dropped_ = true;
  connectedBody.Reset();
  connectedB2_ = nullptr;
}

void Joint2D::Recreate() {
  if (!live_ || !world_) return;
  DestroyJoint();
  if (!TryCreate()) world_->QueueJoint(this);
}

void Joint2D::SetConnectedBody(Rigidbody2D* body) {
  connectedBody = body;
  dropped_ = false;
  Recreate();
}

void Joint2D::SetAnchor(Vec2 value) {
  if (!PhysicsFinite(value, "joint anchor")) return;
  anchor = value;
  Recreate();
}

void Joint2D::SetConnectedAnchor(Vec2 value) {
  if (!PhysicsFinite(value, "joint anchor")) return;
  connectedAnchor = value;
  // Otherwise TryCreate would overwrite the value just given.
  autoConfigureConnectedAnchor = false;
  Recreate();
}

void Joint2D::SetAutoConfigureConnectedAnchor(bool value) {
  autoConfigureConnectedAnchor = value;
  Recreate();
}

void Joint2D::SetEnableCollision(bool value) {
  enableCollision = value;
  Recreate();
}

void Joint2D::SetBreakForce(float value) {
  // Infinity is accepted and takes the joint out of the breakable count; only NaN is refused.
  if (std::isnan(value)) return;
  breakForce = value;
  CountBreakable(joint_ && std::isfinite(value));
}

Vec2 Joint2D::ReactionForce() const {
  // Box2D works in impulses per step; multiplying by steps per second gives a force.
  return joint_ ? FromB2(joint_->GetReactionForce(1.0f / Time::FIXED_DELTA)) : Vec2{};
}

float Joint2D::ReactionTorque() const {
  return joint_ ? joint_->GetReactionTorque(1.0f / Time::FIXED_DELTA) : 0.0f;
}

// Hinge ----------------------------------------------------------------------------------------------

bool HingeJoint2D::ValidLimits(JointAngleLimits2D l) const {
  if (!PhysicsFinite(l.min, "hinge limit") || !PhysicsFinite(l.max, "hinge limit")) return false;
  if (l.min > l.max) {
    Log::Error("physics: ignored hinge limits whose lower end is above the upper");
    return false;
  }
  return true;
}

b2Joint* HingeJoint2D::MakeJoint(b2World& world, const Bodies& bodies) {
  b2RevoluteJointDef def;
  // Body A is the connected one, so the joint angle is this body's turn against it.
  def.bodyA = bodies.connected;
  def.bodyB = bodies.own;
  def.localAnchorA = bodies.connected->GetLocalPoint(ToB2(bodies.worldConnectedAnchor));
  def.localAnchorB = bodies.own->GetLocalPoint(ToB2(bodies.worldAnchor));
  def.collideConnected = enableCollision;
  const float relative = bodies.own->GetAngle() - bodies.connected->GetAngle();
  // The angle starts at 0 wrapped into the half-turn either side of the middle of the limits, so
  // limits below 0 or beyond a half turn hold the body on the side it starts on.
  float start = 0.0f;
  JointAngleLimits2D l = limits;
  // The fields are checked again here, since they can be set without the setters. Bad limits leave
  // the hinge free.
  const bool limited = useLimits && ValidLimits(l);
  if (limited) {
    const float middle = (l.min + l.max) * 0.5f;
    // Limits 300 to 400 have their middle at 350, so the window runs from 170 to 530 and 0 becomes
    // 360, inside the limits. Limits -100 to 20 leave it at 0.
    start = Repeat(0.0f - (middle - 180.0f), 360.0f) + (middle - 180.0f);
  }
  // Box2D subtracts the reference from the bodies' relative angle, so the new joint reads exactly
  // `start`.
  def.referenceAngle = relative - start * DEG2RAD;
  def.enableLimit = limited;
  def.lowerAngle = limited ? l.min * DEG2RAD : 0.0f;
  def.upperAngle = limited ? l.max * DEG2RAD : 0.0f;
  def.enableMotor = useMotor;
  def.motorSpeed = std::isfinite(motor.motorSpeed) ? motor.motorSpeed * DEG2RAD : 0.0f;
  def.maxMotorTorque = std::isfinite(motor.maxMotorTorque) ? std::max(0.0f, motor.maxMotorTorque) : 0.0f;
  return world.CreateJoint(&def);
}

void HingeJoint2D::SetUseLimits(bool value) {
  if (value && !ValidLimits(limits)) return;
  useLimits = value;
  if (auto* j = static_cast<b2RevoluteJoint*>(joint_)) {
    // A hinge made without limits holds zeros for them, so the real ones are passed before they
    // are enabled.
    j->SetLimits(limits.min * DEG2RAD, limits.max * DEG2RAD);
    j->EnableLimit(value);
  }
}

void HingeJoint2D::SetLimits(JointAngleLimits2D value) {
  if (!ValidLimits(value)) return;
  limits = value;
  if (auto* j = static_cast<b2RevoluteJoint*>(joint_)) j->SetLimits(value.min * DEG2RAD, value.max * DEG2RAD);
}

void HingeJoint2D::SetUseMotor(bool value) {
  useMotor = value;
  if (auto* j = static_cast<b2RevoluteJoint*>(joint_)) j->EnableMotor(value);
}

void HingeJoint2D::SetMotor(JointMotor2D value) {
  if (!PhysicsFinite(value.motorSpeed, "motor speed") || !PhysicsFinite(value.maxMotorTorque, "motor torque"))
    return;
  motor = {value.motorSpeed, std::max(0.0f, value.maxMotorTorque)};
  if (auto* j = static_cast<b2RevoluteJoint*>(joint_)) {
    j->SetMotorSpeed(motor.motorSpeed * DEG2RAD);
    j->SetMaxMotorTorque(motor.maxMotorTorque);
  }
}

float HingeJoint2D::JointAngle() const {
  return joint_ ? static_cast<b2RevoluteJoint*>(joint_)->GetJointAngle() * RAD2DEG : 0.0f;
}

float HingeJoint2D::JointSpeed() const {
  return joint_ ? static_cast<b2RevoluteJoint*>(joint_)->GetJointSpeed() * RAD2DEG : 0.0f;
}

// Distance -------------------------------------------------------------------------------------------

b2Joint* DistanceJoint2D::MakeJoint(b2World& world, const Bodies& bodies) {
  b2DistanceJointDef def;
  def.bodyA = bodies.own;
  def.bodyB = bodies.connected;
  def.localAnchorA = bodies.own->GetLocalPoint(ToB2(bodies.worldAnchor));
  def.localAnchorB = bodies.connected->GetLocalPoint(ToB2(bodies.worldConnectedAnchor));
  def.collideConnected = enableCollision;
  // The measured length is written back to the field, so it can be read and is kept if automatic
  // measuring is later turned off.
  if (autoConfigureDistance) distance = Distance(bodies.worldAnchor, bodies.worldConnectedAnchor);
  // Anchors at the same point would give length 0, so Box2D's slop is the least length used.
  const float length = std::isfinite(distance) ? std::max(distance, b2_linearSlop) : 1.0f;
  // Rigid: no spring, the same least and greatest length.
  def.length = length;
  def.minLength = length;
  def.maxLength = length;
  def.stiffness = 0.0f;
  def.damping = 0.0f;
  return world.CreateJoint(&def);
}

void DistanceJoint2D::SetDistance(float value) {
  if (!PhysicsFinite(value, "joint distance")) return;
  distance = std::max(0.0f, value);
  // Keeps MakeJoint from measuring over the chosen distance during Recreate.
  autoConfigureDistance = false;
  Recreate();
}

void DistanceJoint2D::SetAutoConfigureDistance(bool value) {
  autoConfigureDistance = value;
  Recreate();
}

}  // namespace engine
