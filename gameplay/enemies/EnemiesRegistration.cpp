#include "gameplay/enemies/EnemiesRegistration.h"

#include "engine/data/ComponentRegistry.h"
#include "engine/render/SpriteRenderer.h"
#include "gameplay/enemies/BloodPartcilesObject.h"
#include "gameplay/enemies/EnemyWound.h"
#include "gameplay/enemies/Ragdoll2D.h"
#include "gameplay/enemies/RagdollBone.h"
#include "gameplay/enemies/WoundsManager.h"

namespace {

// Forces with a point and a mode take more than the one argument a binding carries, so they stay
// code-only.
void RegisterRagdoll(engine::ComponentRegistry& r) {
  r.Register<Ragdoll2D>("Ragdoll2D")
      .Field("enableOnStart", &Ragdoll2D::enableOnStart)
      .Operation("EnableRagdoll", &Ragdoll2D::EnableRagdoll)
      .Operation("DisableRagdoll", &Ragdoll2D::DisableRagdoll)
      .Operation("RagdollEnabled", &Ragdoll2D::SetRagdollEnabled)
      .Operation("SetSimulationActive", &Ragdoll2D::SetSimulationActive)
      .Operation("ApplyRootVelocity", &Ragdoll2D::ApplyRootVelocity)
      .Operation("ResetVelocity", &Ragdoll2D::ResetVelocity)
      .Operation("ExpandMass", &Ragdoll2D::ExpandMass)
      .Operation("DisconnectBody", &Ragdoll2D::DisconnectBody);
  r.Register<RagdollBone>("RagdollBone")
      .Field("boneMass", &RagdollBone::boneMass)
      .Field("boneAngleLimitMin", &RagdollBone::boneAngleLimitMin)
      .Field("boneAngleLimitMax", &RagdollBone::boneAngleLimitMax)
      .Field("ParentRig", &RagdollBone::ParentRig)
      .Field("hasNoJoint", &RagdollBone::hasNoJoint)
      .Operation("EnableBone", &RagdollBone::EnableBone)
      .Operation("DisableBone", &RagdollBone::DisableBone)
      .Operation("ResetVelocity", &RagdollBone::ResetVelocity)
      .Operation("SetSimulated", &RagdollBone::SetSimulated);
}

void RegisterWounds(engine::ComponentRegistry& r) {
  r.Record<BloodPartcilesObject>("BloodPartcilesObject").Field("partciles", &BloodPartcilesObject::partciles);
  r.Register<EnemyWound>("EnemyWound")
      .Field("woundRenderers", &EnemyWound::woundRenderers)
      .Field("bloodPartcilesList", &EnemyWound::bloodPartcilesList)
      .Field("reactOnBullet", &EnemyWound::reactOnBullet)
      .Operation("EnableWound", &EnemyWound::EnableWound)
      .Operation("DisableWound", &EnemyWound::DisableWound);
  r.Register<WoundsManager>("WoundsManager")
      .Operation("EnableWounds", &WoundsManager::EnableWounds)
      .Operation("DisableWounds", &WoundsManager::DisableWounds)
      .Operation("SetReactionOnBullet", &WoundsManager::SetReactionOnBullet);
}

}  // namespace

void RegisterEnemiesComponents(engine::ComponentRegistry& registry) {
  RegisterRagdoll(registry);
  RegisterWounds(registry);
}
