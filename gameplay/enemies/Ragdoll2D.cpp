/*
 * Switches a character between a posed body and a simulated one by passing each change to its
 * bones and its root body. Init collects both, so it must run before the other methods and again
 * after the bones change. The ragdollEnabled flag pairs enabling with disabling, which keeps the
 * root collider's scaling reversible.
 */
#include "gameplay/enemies/Ragdoll2D.h"

#include "engine/physics/Colliders.h"
#include "engine/physics/Joint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "gameplay/enemies/RagdollBone.h"

using namespace engine;

void Ragdoll2D::OnCreate() {
  Init();
}

void Ragdoll2D::Init() {
  ragdollBones.clear();
  for (RagdollBone* bone : Object().GetComponentsInChildren<RagdollBone>()) ragdollBones.emplace_back(bone);
  // The root is this object's own body; without one, the methods below skip the root's share.
  rootBone = Ref<Rigidbody2D>(GetComponent<Rigidbody2D>());
}

void Ragdoll2D::OnFirstFrame() {
  if (enableOnStart) EnableRagdoll();
}

float Ragdoll2D::RootGravityScale() const {
  const Rigidbody2D* root = rootBone.Get();
  return root ? root->GravityScale() : 1.0f;
}

void Ragdoll2D::ScaleRootCollider(float factor) {
  if (auto* box = GetComponent<BoxCollider2D>()) box->SetSize(box->Size() * factor);
}

void Ragdoll2D::EnableRagdoll() {
  // A second pass would add hinges again and shrink the root box once more.
  if (ragdollEnabled) return;
  // Bones fall under the root's gravity scale, or 1 if there is no root.
  const float gravityScale = RootGravityScale();
  ForEachBone([gravityScale](RagdollBone& bone) { bone.EnableBone(gravityScale); });
  ragdollEnabled = true;
  // A box 2 units high becomes 0.2 high; DisableRagdoll multiplies by the same factor to restore
  // it.
  ScaleRootCollider(1.0f / ROOT_COLLIDER_SHRINK);
}

void Ragdoll2D::DisableRagdoll() {
  if (!ragdollEnabled) return;
  ScaleRootCollider(ROOT_COLLIDER_SHRINK);
  ForEachBone([](RagdollBone& bone) { bone.DisableBone(); });
  ragdollEnabled = false;
}

void Ragdoll2D::SetSimulationActive(bool active) {
  // This pauses or resumes physics on the bodies present; the hinges and the enabled flag stay as
  // they are.
  if (Rigidbody2D* root = rootBone.Get()) root->SetSimulated(active);
  ForEachBone([active](RagdollBone& bone) { bone.SetSimulated(active); });
}

float Ragdoll2D::TotalMass() const {
  float total = 0.0f;
  // Uses the configured bone mass, so the total is the same before the bones have bodies.
  ForEachBone([&total](RagdollBone& bone) { total += bone.boneMass; });
  if (const Rigidbody2D* root = rootBone.Get()) total += root->Mass();
  return total;
}

Vec2 Ragdoll2D::Velocity() const {
  const Rigidbody2D* root = rootBone.Get();
  return root ? root->Velocity() : Vec2{};
}

void Ragdoll2D::ApplyRootVelocity(Vec2 velocity) {
  // Only the root is set in motion; the bones are drawn along by their hinges.
  if (Rigidbody2D* root = rootBone.Get()) root->SetVelocity(velocity);
}

void Ragdoll2D::AddForce(Vec2 force, ForceMode2D mode) {
  ForEachBone([&](RagdollBone& bone) { bone.AddForce(force, mode); });
}

void Ragdoll2D::AddForceAtPosition(Vec2 force, Vec2 worldPoint, ForceMode2D mode) {
  ForEachBone([&](RagdollBone& bone) { bone.AddForceOnPosition(force, worldPoint, mode); });
}

void Ragdoll2D::ResetVelocity() {
  if (Rigidbody2D* root = rootBone.Get()) {
    root->SetVelocity({0, 0});
    root->SetAngularVelocity(0);
  }
  ForEachBone([](RagdollBone& bone) { bone.ResetVelocity(); });
}

void Ragdoll2D::ExpandMass(float multiply) {
  // Works on the bodies that exist now, root included; bones still without one are not affected.
  for (Rigidbody2D* body : Object().GetComponentsInChildren<Rigidbody2D>())
    body->SetMass(body->Mass() * multiply);
}

void Ragdoll2D::DisconnectBody() {
  // Only the joints go, so the parts keep their bodies and fall separately.
  for (HingeJoint2D* hinge : Object().GetComponentsInChildren<HingeJoint2D>()) GetScene().Destroy(hinge);
}
