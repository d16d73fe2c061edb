/*
 * Tells the component registry which character and enemy types exist, and which of their members
 * can be reached by name. The public function runs one helper per group of types, and each helper
 * chains Field and Operation calls on the builder that Register returns. ControllerFields adds the
 * sound fields shared by the enemy controllers, so a new kind of enemy needs both that call and
 * its own entries. The strings are the names that data refers to, so renaming a C++ member does
 * not require changing its string, while changing a string breaks the data that uses it.
 */
#include "gameplay/enemies/EnemiesRegistration.h"

#include "engine/data/ComponentRegistry.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/render/anim/Animator.h"
#include "gameplay/enemies/ArmoredEnemy.h"
#include "gameplay/enemies/BlockerEnemy.h"
#include "gameplay/enemies/BloodPartcilesObject.h"
#include "gameplay/enemies/EnemyAnimation.h"
#include "gameplay/enemies/EnemyCoachBoardHitDetector.h"
#include "gameplay/enemies/EnemyController.h"
#include "gameplay/enemies/EnemyTriggerCollider.h"
#include "gameplay/enemies/EnemyWound.h"
#include "gameplay/enemies/HealthPack.h"
#include "gameplay/enemies/HostageBubble.h"
#include "gameplay/enemies/HostageController.h"
#include "gameplay/enemies/JudgeController.h"
#include "gameplay/enemies/MedicEnemy.h"
#include "gameplay/enemies/NPCEntity.h"
#include "gameplay/enemies/Ragdoll2D.h"
#include "gameplay/enemies/RagdollBone.h"
#include "gameplay/enemies/ReflectShield.h"
#include "gameplay/enemies/RunnerEnemy.h"
#include "gameplay/enemies/StandardEnemy.h"
#include "gameplay/enemies/WoundsManager.h"

namespace {

// Forces with a point and a mode take more than the one argument a binding carries, so they stay
// code-only.
void RegisterRagdoll(engine::ComponentRegistry& r) {
  // The operation name need not match the method: "RagdollEnabled" is bound to SetRagdollEnabled,
  // so data has to use the shorter name.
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
  // ParentRig is exposed like the numeric limits, so a template can state which rig a bone belongs
  // to.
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
  // Entered with Record instead of Register because BloodPartcilesObject is plain data and does
  // not derive from Component. EnemyWound refers to it through bloodPartcilesList.
  r.Record<BloodPartcilesObject>("BloodPartcilesObject").Field("partciles", &BloodPartcilesObject::partciles);
  r.Register<EnemyWound>("EnemyWound")
      .Field("woundRenderers", &EnemyWound::woundRenderers)
      .Field("bloodPartcilesList", &EnemyWound::bloodPartcilesList)
      .Field("reactOnBullet", &EnemyWound::reactOnBullet)
      .Operation("EnableWound", &EnemyWound::EnableWound)
      .Operation("DisableWound", &EnemyWound::DisableWound);
  // No fields are listed for this type; bound events can only switch wounds and their reaction to
  // bullets.
  r.Register<WoundsManager>("WoundsManager")
      .Operation("EnableWounds", &WoundsManager::EnableWounds)
      .Operation("DisableWounds", &WoundsManager::DisableWounds)
      .Operation("SetReactionOnBullet", &WoundsManager::SetReactionOnBullet);
}

// Kills with a point and a force, and the ragdoll makers, take more than one argument or answer
// something, so they stay code-only.
void RegisterEntity(engine::ComponentRegistry& r) {
  // The skinSetter and gameController handles that the enemy controllers read from this class are
  // not in the list, so a template cannot fill them through this registration.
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

// Adds the three sound members that every T inherits from EnemyController. It is called once for
// each controller type, since each has its own builder. The builder comes back by reference, so
// the caller can go on chaining the entries of its own type. The entity handle is left out because
// EnemyController::OnCreate looks it up on the object.
template <class T>
auto& ControllerFields(engine::TypeBuilder<T>& b) {
  return b.Field("deathSounds", &T::deathSounds)
      .Field("bigDeathSounds", &T::bigDeathSounds)
      .Field("enemyDeathSound", &T::enemyDeathSound);
}

void RegisterControllers(engine::ComponentRegistry& r) {
  // The builder gets a name because ControllerFields takes a non-const reference, which cannot
  // bind to a temporary. The auto&& accepts whatever Register returns, a reference or a value, and
  // keeps a returned value alive to the end of the function.
  auto&& controller = r.Register<EnemyController>("EnemyController");
  ControllerFields(controller);
  auto&& standard = r.Register<StandardEnemy>("StandardEnemy");
  ControllerFields(standard).Operation("OnBulletHitEnemy", &StandardEnemy::OnBulletHitEnemy);
}

void RegisterBodyParts(engine::ComponentRegistry& r) {
  // OnBulletHitEnemyTrigger is the sending end of a bullet hit: a template binds it to an
  // operation such as OnBulletHit on the owning enemy. Since gotShot is a field too, a template
  // can start a zone as already shot.
  r.Register<EnemyTriggerCollider>("EnemyTriggerCollider")
      .Field("OnBulletHitEnemyTrigger", &EnemyTriggerCollider::OnBulletHitEnemyTrigger)
      .Field("headshotCollider", &EnemyTriggerCollider::headshotCollider)
      .Field("defaultCollider", &EnemyTriggerCollider::defaultCollider)
      .Field("gotShot", &EnemyTriggerCollider::gotShot)
      .Field("canBeKilledWithBullets", &EnemyTriggerCollider::canBeKilledWithBullets);
  // The animator and luchador handles are absent because EnemyAnimation::OnFirstFrame finds both
  // by itself.
  r.Register<EnemyAnimation>("EnemyAnimation")
      .Field("scareOffset", &EnemyAnimation::scareOffset)
      .Field("scareAnimationAmount", &EnemyAnimation::scareAnimationAmount);
}

void RegisterKinds(engine::ComponentRegistry& r) {
  // The hasArmor flag is not offered to designers, as OnFirstFrame overwrites it with true. The
  // two zones and the two bodies do have to be set here, because the bounce swaps one for the
  // other and silently skips a handle that is empty.
  auto&& armored = r.Register<ArmoredEnemy>("ArmoredEnemy");
  ControllerFields(armored)
      .Field("bigDude", &ArmoredEnemy::bigDude)
      .Field("smallDude", &ArmoredEnemy::smallDude)
      .Field("armorParts", &ArmoredEnemy::armorParts)
      .Field("armorDecompositionForce", &ArmoredEnemy::armorDecompositionForce)
      .Field("triggerMask", &ArmoredEnemy::triggerMask)
      .Field("Trigger_Big", &ArmoredEnemy::Trigger_Big)
      .Field("Trigger_Small", &ArmoredEnemy::Trigger_Small)
      .Field("suitTakedownSound", &ArmoredEnemy::suitTakedownSound)
      .Operation("OnBulletHit", &ArmoredEnemy::OnBulletHit);
  // OnBulletHit is not virtual, so each kind registers its own function under that name, and a
  // binding reaches the one belonging to the registered type.
  auto&& blocker = r.Register<BlockerEnemy>("BlockerEnemy");
  ControllerFields(blocker)
      .Field("animator", &BlockerEnemy::animator)
      .Operation("OnBulletHit", &BlockerEnemy::OnBulletHit);
  // The bullet operation of this kind is called OnBulletHitEnemy, not OnBulletHit as for the
  // armoured and blocker enemies; a binding has to use the name of its own type.
  auto&& medic = r.Register<MedicEnemy>("MedicEnemy");
  ControllerFields(medic)
      .Field("animator", &MedicEnemy::animator)
      .Field("healthPackSpawnPoint", &MedicEnemy::healthPackSpawnPoint)
      .Field("healthPackPrefab", &MedicEnemy::healthPackPrefab)
      .Field("fallenAnimatorController", &MedicEnemy::fallenAnimatorController)
      .Field("canThrow", &MedicEnemy::canThrow)
      .Operation("ThrowHealthPack", &MedicEnemy::ThrowHealthPack)
      .Operation("ThrowAnimationEnded", &MedicEnemy::ThrowAnimationEnded)
      .Operation("OnBulletHitEnemy", &MedicEnemy::OnBulletHitEnemy);
  // Has no shared sound fields, so it is registered without ControllerFields.
  r.Register<HealthPack>("HealthPack")
      .Field("flightSpeed", &HealthPack::flightSpeed)
      .Field("rotationSpeed", &HealthPack::rotationSpeed);
  // The only type here that also hands over a ValuesEdited handler, in addition to its fields and
  // operations.
  auto&& runner = r.Register<RunnerEnemy>("RunnerEnemy");
  ControllerFields(runner)
      .Field("runDistance", &RunnerEnemy::runDistance)
      .Field("startPercent", &RunnerEnemy::startPercent)
      .Field("stopAnimationDistance", &RunnerEnemy::stopAnimationDistance)
      .Field("startMoveDirection", &RunnerEnemy::startMoveDirection)
      .Field("graphicsObject", &RunnerEnemy::graphicsObject)
      .Field("animator", &RunnerEnemy::animator)
      .Field("runSpeed", &RunnerEnemy::runSpeed)
      .Field("stoppingSpeedMultiplier", &RunnerEnemy::stoppingSpeedMultiplier)
      .Operation("StopAnimationCallback", &RunnerEnemy::StopAnimationCallback)
      .Operation("TurnAroundAnimationCallback", &RunnerEnemy::TurnAroundAnimationCallback)
      .Operation("OnBulletHitEnemy", &RunnerEnemy::OnBulletHitEnemy)
      .ValuesEdited(&RunnerEnemy::OnValuesEdited);
  // These two types have nothing to set or call by name, but still need an entry so that a
  // template can name them.
  r.Register<ReflectShield>("ReflectShield");
  r.Register<EnemyCoachBoardHitDetector>("EnemyCoachBoardHitDetector");
}

void RegisterMustSurvive(engine::ComponentRegistry& r) {
  // OnBulletHit and OnHostageKilled are separate entries, so an event can be bound to either one.
  r.Register<HostageController>("HostageController")
      .Field("onDieAudio", &HostageController::onDieAudio)
      .Field("BubbleHolder", &HostageController::BubbleHolder)
      .Field("bubblePrefab", &HostageController::bubblePrefab)
      .Field("bubblePrefab_Reversed", &HostageController::bubblePrefab_Reversed)
      .Operation("OnBulletHit", &HostageController::OnBulletHit)
      .Operation("OnHostageKilled", &HostageController::OnHostageKilled);
  // The spelling of HideBuble is part of the name that data uses, so correcting the string here
  // alone would break existing bindings.
  r.Register<HostageBubble>("HostageBubble")
      .Field("SpeechBubble", &HostageBubble::SpeechBubble)
      .Field("MR", &HostageBubble::MR)
      .Field("BubbleText", &HostageBubble::BubbleText)
      .Field("StartingRotation", &HostageBubble::StartingRotation)
      .Operation("ToggleBubble", &HostageBubble::ToggleBubble)
      .Operation("HideBuble", &HostageBubble::HideBuble)
      .Operation("AnimateBubble", &HostageBubble::AnimateBubble)
      .Operation("BubbleTween", &HostageBubble::BubbleTween);
  r.Register<JudgeController>("JudgeController").Operation("OnBulletHit", &JudgeController::OnBulletHit);
}

}  // namespace

// The helpers cover separate sets of types, so no type is registered twice. A new type belongs in
// exactly one of them.
void RegisterEnemiesComponents(engine::ComponentRegistry& registry) {
  RegisterRagdoll(registry);
  RegisterWounds(registry);
  RegisterEntity(registry);
  RegisterControllers(registry);
  RegisterBodyParts(registry);
  RegisterKinds(registry);
  RegisterMustSurvive(registry);
}
