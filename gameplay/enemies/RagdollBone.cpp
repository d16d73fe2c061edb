/*
 * Gives one body part its physics when the ragdoll is enabled and takes it away when it is
 * disabled. EnableBone finds or adds a rigid body, sets its mass and gravity, and hinges it to its
 * neighbour. DisableBone returns the part to its starting pose and removes what was added, except
 * on a jointless bone, which keeps its body as kinematic. Force and velocity calls do nothing
 * while there is no body.
 */
#include "gameplay/enemies/RagdollBone.h"

#include "engine/physics/Collider2D.h"
#include "engine/physics/Joint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"

using namespace engine;

namespace {

// Destruction waits for the end of the frame; the physics steps still to come in it must not see
// the part any more.
void RemoveAtOnce(Component* component) {
  if (!component) return;
  component->SetEnabled(false);
  component->GetScene().Destroy(component);
}

}  // namespace

void RagdollBone::OnCreate() {
  // Recorded in world space, so disabling returns the bone to where it was created, even if the
  // character has moved since.
  startingPos = GetTransform().Position();
  startingRot = GetTransform().Rotation();
}

Rigidbody2D* RagdollBone::Body() const {
  Rigidbody2D* body = boneRigidBody.Get();
  // A body marked for destruction still answers until the frame ends, so it is passed over here.
  if (body && !body->IsDestroying()) return body;
  return GetComponent<Rigidbody2D>();
}

Rigidbody2D* RagdollBone::TakeOrAddBody() {
  Rigidbody2D* body = GetComponent<Rigidbody2D>();
  if (body) {
    // A jointless bone was left kinematic by DisableBone and has to move freely again.
    body->SetBodyType(RigidbodyType2D::Dynamic);
  } else {
    body = Object().AddComponent<Rigidbody2D>();
  }
  boneRigidBody = Ref<Rigidbody2D>(body);
  return body;
}

GameObject* RagdollBone::HingeTarget() const {
  // An explicitly assigned rig takes precedence over the parent in the hierarchy.
  if (GameObject* rig = ParentRig.Get()) return rig;
  return Object().Parent();
}

void RagdollBone::AddHinge() {
  auto* hinge = Object().AddComponent<HingeJoint2D>();
  hinge->SetLimits({boneAngleLimitMin, boneAngleLimitMax});
  hinge->SetUseLimits(true);
  // Without a body on the target the hinge pins the bone to the world where it stands.
  GameObject* target = HingeTarget();
  if (Rigidbody2D* targetBody = target ? target->GetComponent<Rigidbody2D>() : nullptr)
    hinge->SetConnectedBody(targetBody);
}

void RagdollBone::EnableBone(float gravityScale) {
  // The body has to be there before AddHinge, as the hinge acts on it.
  Rigidbody2D* body = TakeOrAddBody();
  body->SetMass(boneMass);
  body->SetGravityScale(gravityScale);
  if (auto* collider = GetComponent<Collider2D>()) collider->SetEnabled(true);
  if (!hasNoJoint) AddHinge();
}

void RagdollBone::DisableBone() {
  GetTransform().SetPositionAndRotation(startingPos, startingRot);
  Rigidbody2D* body = Body();
  // Such a bone got no hinge, so its collider stays on and its body is merely frozen for posing.
  if (hasNoJoint) {
    if (body) body->SetBodyType(RigidbodyType2D::Kinematic);
    return;
  }
  if (auto* collider = GetComponent<Collider2D>()) collider->SetEnabled(false);
  // The hinge goes before the body it is attached to.
  RemoveAtOnce(GetComponent<HingeJoint2D>());
  RemoveAtOnce(body);
  // Clears the handle so that Body() does not start from the removed one.
  boneRigidBody.Reset();
}

void RagdollBone::ResetVelocity() {
  if (Rigidbody2D* body = Body()) {
    body->SetVelocity({0, 0});
    body->SetAngularVelocity(0);
  }
}

void RagdollBone::AddForce(Vec2 force, ForceMode2D mode) {
  if (Rigidbody2D* body = Body()) body->AddForce(force, mode);
}

void RagdollBone::AddForceOnPosition(Vec2 force, Vec2 worldPoint, ForceMode2D mode) {
  if (Rigidbody2D* body = Body()) body->AddForceAtPosition(force, worldPoint, mode);
}

bool RagdollBone::Simulated() const {
  const Rigidbody2D* body = Body();
  // A bone without a body counts as not simulated.
  return body && body->Simulated();
}

void RagdollBone::SetSimulated(bool value) {
  if (Rigidbody2D* body = Body()) body->SetSimulated(value);
}
