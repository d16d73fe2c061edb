/*
 * Keeps a grabbed enemy hanging from its main bone. With the ragdoll on, OnForceInfluenced holds
 * the bone at once; otherwise it kills the enemy, and OnRagdollEnabled runs it again when the
 * ragdoll comes. The isFroceInfluenced flag links the two, so a ragdoll enabled outside a grab is
 * left alone.
 */
#include "gameplay/player/EnemyForceInteractor.h"

#include "engine/physics/Joint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/GameObject.h"
#include "gameplay/enemies/NPCEntity.h"
#include "gameplay/enemies/Ragdoll2D.h"
#include "gameplay/enemies/RagdollBone.h"

namespace ForceMode {

void EnemyForceInteractor::OnForceInfluenced() {
  // Raised before Kill, because OnRagdollEnabled ignores the new ragdoll without it.
  isFroceInfluenced = true;
  if (RagdollEnabled()) {
    HoldMainBone();
    return;
  }
  // The new ragdoll calls back through OnRagdollEnabled and is held then.
  if (NPCEntity* npc = GetComponent<NPCEntity>()) npc->Kill(GetTransform().Position().XY(), {0.0f, 0.0f});
}

void EnemyForceInteractor::OnForceReleased() {
  isFroceInfluenced = false;
  if (RagdollEnabled()) ReleaseMainBone();
}

void EnemyForceInteractor::OnRagdollEnabled() {
  if (isFroceInfluenced) OnForceInfluenced();
}

bool EnemyForceInteractor::RagdollEnabled() const {
  const Ragdoll2D* ragdoll = GetComponent<Ragdoll2D>();
  return ragdoll && ragdoll->RagdollEnabled();
}

void EnemyForceInteractor::HoldMainBone() {
  RagdollBone* bone = mainRagdollBone.Get();
  if (!bone) return;
  if (engine::Rigidbody2D* body = bone->Body()) body->SetFixedRotation(true);
  if (auto* hinge = bone->GetComponent<engine::HingeJoint2D>()) {
    // Turned off first, as automatic configuration would replace the connected anchor set below.
    // Zero for both anchors puts the bone's origin on that of the body it is joined to.
    hinge->SetAutoConfigureConnectedAnchor(false);
    hinge->SetAnchor({0.0f, 0.0f});
    hinge->SetConnectedAnchor({0.0f, 0.0f});
  }
}

void EnemyForceInteractor::ReleaseMainBone() {
  RagdollBone* bone = mainRagdollBone.Get();
  if (engine::Rigidbody2D* body = bone ? bone->Body() : nullptr) body->SetFixedRotation(false);
}

}  // namespace ForceMode
