#include "gameplay/enemies/EnemiesRegistration.h"

#include "engine/data/ComponentRegistry.h"
#include "engine/render/SpriteRenderer.h"
#include "gameplay/enemies/BloodPartcilesObject.h"
#include "gameplay/enemies/EnemyAnimation.h"
#include "gameplay/enemies/EnemyController.h"
#include "gameplay/enemies/EnemyTriggerCollider.h"
#include "gameplay/enemies/EnemyWound.h"
#include "gameplay/enemies/NPCEntity.h"
#include "gameplay/enemies/Ragdoll2D.h"
#include "gameplay/enemies/RagdollBone.h"
#include "gameplay/enemies/StandardEnemy.h"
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

// Kills with a point and a force, and the ragdoll makers, take more than one argument or answer
// something, so they stay code-only.
void RegisterEntity(engine::ComponentRegistry& r) {
  r.Register<NPCEntity>("NPCEntity")
      .Field("enemyType", &NPCEntity::enemyType)
      .Field("collisionHitForce", &NPCEntity::collisionHitForce)
      .Field("killEnemyVelocityThreshold", &NPCEntity::killEnemyVelocityThreshold)
      .Field("fallingVelocityMultipler", &NPCEntity::fallingVelocityMultipler)
      .Field("hitParticlesID", &NPCEntity::hitParticlesID)
      .Field("bloodParticlesID", &NPCEntity::bloodParticlesID)
      .Field("bloodFountainParticles", &NPCEntity::bloodFountainParticles)
      .Field("onRagdollEnabled", &NPCEntity::onRagdollEnabled)
      .Operation("OnExplosion", &NPCEntity::OnExplosion)
      .Operation("OnLaserEnter", &NPCEntity::OnLaserEnter)
      .Operation("SpawnHitAnimation", &NPCEntity::SpawnHitAnimation);
}

template <class T>
auto& ControllerFields(engine::TypeBuilder<T>& b) {
  return b.Field("deathSounds", &T::deathSounds)
      .Field("bigDeathSounds", &T::bigDeathSounds)
      .Field("enemyDeathSound", &T::enemyDeathSound);
}

void RegisterControllers(engine::ComponentRegistry& r) {
  auto&& controller = r.Register<EnemyController>("EnemyController");
  ControllerFields(controller);
  auto&& standard = r.Register<StandardEnemy>("StandardEnemy");
  ControllerFields(standard).Operation("OnBulletHitEnemy", &StandardEnemy::OnBulletHitEnemy);
}

void RegisterBodyParts(engine::ComponentRegistry& r) {
  r.Register<EnemyTriggerCollider>("EnemyTriggerCollider")
      .Field("OnBulletHitEnemyTrigger", &EnemyTriggerCollider::OnBulletHitEnemyTrigger)
      .Field("headshotCollider", &EnemyTriggerCollider::headshotCollider)
      .Field("defaultCollider", &EnemyTriggerCollider::defaultCollider)
      .Field("gotShot", &EnemyTriggerCollider::gotShot)
      .Field("canBeKilledWithBullets", &EnemyTriggerCollider::canBeKilledWithBullets);
  r.Register<EnemyAnimation>("EnemyAnimation")
      .Field("scareOffset", &EnemyAnimation::scareOffset)
      .Field("scareAnimationAmount", &EnemyAnimation::scareAnimationAmount);
}

}  // namespace

void RegisterEnemiesComponents(engine::ComponentRegistry& registry) {
  RegisterRagdoll(registry);
  RegisterWounds(registry);
  RegisterEntity(registry);
  RegisterControllers(registry);
  RegisterBodyParts(registry);
}
