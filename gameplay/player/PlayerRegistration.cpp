/*
 * Publishes the player components to the registry, so that templates can name a type and its
 * fields. Each chain pairs a string with a member pointer: the compiler checks the pointer, but
 * nothing here checks the string, so a changed string still compiles and no longer matches
 * templates written with the old one. Operations are methods reachable by name through the
 * registry's Call, which lets a caller run them without including the class.
 * RegisterPlayerComponents is the entry point and runs the grouped helpers on one registry.
 */
#include "gameplay/player/PlayerRegistration.h"

#include "engine/data/ComponentRegistry.h"
#include "gameplay/enemies/RagdollBone.h"
#include "gameplay/player/BulletBehaviour.h"
#include "gameplay/player/BulletPathChanger.h"
#include "gameplay/player/ChairAmmo.h"
#include "gameplay/player/CharacterAnimations.h"
#include "gameplay/player/CharacterBulletShoot.h"
#include "gameplay/player/CharacterForce.h"
#include "gameplay/player/CharacterLifes.h"
#include "gameplay/player/CharacterThrower.h"
#include "gameplay/player/DirectionAimer.h"
#include "gameplay/player/DirectionInput.h"
#include "gameplay/player/EnemyForceInteractor.h"
#include "gameplay/player/ForceInteractor.h"
#include "gameplay/player/GrenadeBehaviour.h"
#include "gameplay/player/GrenadeCountdown.h"
#include "gameplay/player/GrenadeThrower.h"
#include "gameplay/player/Joystick.h"
#include "gameplay/player/LookAtAimer.h"
#include "gameplay/player/Luchador.h"
#include "gameplay/player/LuchadorAnimations.h"
#include "gameplay/player/ProjectileShooter.h"
#include "gameplay/player/RocketBehaviour.h"
#include "gameplay/player/RocketFiredEffectController.h"
#include "gameplay/player/RocketProjectileLookAtController.h"
#include "gameplay/player/TargetedMissile.h"
#include "gameplay/player/ThrowAim.h"
#include "gameplay/player/ThrowTrajectory.h"
#include "gameplay/player/ThrowingInput.h"

namespace {

void RegisterCharacter(engine::ComponentRegistry& r) {
  // No fields are listed: Luchador looks up its input and throw indicator on its own object in
  // OnCreate and takes the main camera in OnFirstFrame.
  r.Register<Luchador>("Luchador");
  // The animator needs setting only when the first one found would be the wrong one. The delay is
  // in seconds and is waited out twice before the first trigger, so 1.45 gives about 2.9 seconds
  // of calm.
  r.Register<LuchadorAnimations>("LuchadorAnimations")
      .Field("animator", &LuchadorAnimations::animator)
      .Field("impatientDelay", &LuchadorAnimations::impatientDelay);
  // Callers by name depend on the two operation strings, not on the method names, so a method can
  // be renamed as long as its string stays.
  r.Register<CharacterAnimations>("CharacterAnimations")
      .Field("armTransform", &CharacterAnimations::armTransform)
      .Field("armReturnAnimationTime", &CharacterAnimations::armReturnAnimationTime)
      .Field("animationDelay", &CharacterAnimations::animationDelay)
      .Operation("OnAiming", &CharacterAnimations::OnAiming)
      .Operation("OnStopAiming", &CharacterAnimations::OnStopAiming);
  // Even without fields the call matters, because a type that was never registered cannot be found
  // by its name.
  r.Register<ThrowAim>("ThrowAim");
}

// These names serve lookups through the registry. Luchador asks its object for the IAimInput
// interface instead, so renaming a string here does not affect that lookup.
void RegisterInputs(engine::ComponentRegistry& r) {
  r.Register<ThrowingInput>("ThrowingInput")
      .Field("inputSize", &ThrowingInput::inputSize)
      .Field("inputModifier", &ThrowingInput::inputModifier);
  r.Register<DirectionInput>("DirectionInput").Field("aimOrigin", &DirectionInput::aimOrigin);
}

void RegisterAimFeedback(engine::ComponentRegistry& r) {
  r.Register<ThrowTrajectory>("ThrowTrajectory")
      .Field("trajectorySimulationTime", &ThrowTrajectory::trajectorySimulationTime)
      .Field("trajectorySimulationDelta", &ThrowTrajectory::trajectorySimulationDelta)
      .Field("firstPointScale", &ThrowTrajectory::firstPointScale)
      .Field("lastPointScale", &ThrowTrajectory::lastPointScale)
      .Field("trajectoryPointPrefab", &ThrowTrajectory::trajectoryPointPrefab);
  r.Register<DirectionAimer>("DirectionAimer")
      .Field("lineRenderer", &DirectionAimer::lineRenderer)
      .Field("lineLength", &DirectionAimer::lineLength)
      .Field("aimTransform", &DirectionAimer::aimTransform);
  // defaultRotation is public but not listed, because OnCreate overwrites it with the part's own
  // local rotation whenever a part is set.
  r.Register<LookAtAimer>("LookAtAimer")
      .Field("rotateTransform", &LookAtAimer::rotateTransform)
      .Field("animate", &LookAtAimer::animate);
}

void RegisterLaunchers(engine::ComponentRegistry& r) {
  r.Register<CharacterThrower>("CharacterThrower")
      .Field("shootPoint", &CharacterThrower::shootPoint)
      .Field("throwForce", &CharacterThrower::throwForce)
      .Field("onThrowDisable", &CharacterThrower::onThrowDisable)
      .Field("jumpSounds", &CharacterThrower::jumpSounds)
      .Field("jumpAudioSource", &CharacterThrower::jumpAudioSource);
  // A field name belongs to its type: bulletPrefab here and bulletPrefab on GrenadeThrower are
  // separate members and are set separately.
  r.Register<CharacterBulletShoot>("CharacterBulletShoot")
      .Field("bulletPrefab", &CharacterBulletShoot::bulletPrefab)
      .Field("shootPoint", &CharacterBulletShoot::shootPoint);
  // The mass and gravity scale for the preview are not listed, since OnCreate reads them from the
  // template in bulletPrefab; changing that one field changes both the shot and its preview.
  // throwForce starts at 0 in the class, and 0 shoots the grenade with a zero vector, so a working
  // launcher has to set it.
  r.Register<GrenadeThrower>("GrenadeThrower")
      .Field("bulletPrefab", &GrenadeThrower::bulletPrefab)
      .Field("throwPoint", &GrenadeThrower::throwPoint)
      .Field("throwForce", &GrenadeThrower::throwForce)
      .Field("throwSound", &GrenadeThrower::throwSound);
  r.Register<CharacterLifes>("CharacterLifes");
}

void RegisterShots(engine::ComponentRegistry& r) {
  r.Register<BulletBehaviour>("BulletBehaviour")
      .Field("bulletCollisionsLimit", &BulletBehaviour::bulletCollisionsLimit)
      .Field("bulletHitParticles", &BulletBehaviour::bulletHitParticles)
      .Field("hitAudioClips", &BulletBehaviour::hitAudioClips)
      .Field("hitAudioSource", &BulletBehaviour::hitAudioSource)
      .Operation("ReflectVelocity", &BulletBehaviour::ReflectVelocity);
  // Field names are matched as spelled, including explodeByCollsion and the capitals in the
  // Cluster fields. Changing a spelling here means changing it in the templates that use it as
  // well.
  r.Register<GrenadeBehaviour>("GrenadeBehaviour")
      .Field("timeToExplode", &GrenadeBehaviour::timeToExplode)
      .Field("explosionRadius", &GrenadeBehaviour::explosionRadius)
      .Field("explosionPower", &GrenadeBehaviour::explosionPower)
      .Field("throwRotationSpeed", &GrenadeBehaviour::throwRotationSpeed)
      .Field("audioCollisionVelocityThreshold", &GrenadeBehaviour::audioCollisionVelocityThreshold)
      .Field("explodeByCollsion", &GrenadeBehaviour::explodeByCollsion)
      .Field("ClusterExplode", &GrenadeBehaviour::ClusterExplode)
      .Field("ClusterNumber", &GrenadeBehaviour::ClusterNumber)
      .Field("ClusterFragment", &GrenadeBehaviour::ClusterFragment)
      .Field("grenadePrefab", &GrenadeBehaviour::grenadePrefab)
      .Field("explosionPrefab", &GrenadeBehaviour::explosionPrefab)
      .Field("grenadeCountdownPrefab", &GrenadeBehaviour::grenadeCountdownPrefab)
      .Field("explosionAudio", &GrenadeBehaviour::explosionAudio)
      .Field("hitAudio", &GrenadeBehaviour::hitAudio)
      .Operation("Explode", &GrenadeBehaviour::Explode)
      .Operation("OnAnotherGrenadeExplosion", &GrenadeBehaviour::OnAnotherGrenadeExplosion)
      .Operation("SetCounterActive", &GrenadeBehaviour::SetCounterActive);
  // Only the offset is open to templates, and it starts half a unit above the grenade. The label
  // reference is filled in OnCreate and the grenade references in Follow, which would replace
  // values written for them.
  r.Register<GrenadeCountdown>("GrenadeCountdown").Field("offset", &GrenadeCountdown::offset);
  r.Register<ChairAmmo>("ChairAmmo").Field("throwRotationSpeed", &ChairAmmo::throwRotationSpeed);
  // This is the one registration here with a ValuesEdited hook. It hands over ApplyAngle, so a
  // renamed or replaced method has to be passed here again.
  r.Register<BulletPathChanger>("BulletPathChanger")
      .Field("reflectAngle", &BulletPathChanger::reflectAngle)
      .Field("rotationPart", &BulletPathChanger::rotationPart)
      .ValuesEdited(&BulletPathChanger::ApplyAngle);
}

void RegisterForceMode(engine::ComponentRegistry& r) {
  using namespace ForceMode;
  // The ForceMode prefix is part of the registered name and has to be written in templates. The
  // using directive shortens only the C++ side.
  r.Register<CharacterForce>("ForceMode.CharacterForce")
      .Field("interactableLayer", &CharacterForce::interactableLayer)
      .Field("pullForce", &CharacterForce::pullForce)
      .Field("maxPullingMagnitude", &CharacterForce::maxPullingMagnitude)
      .Field("throwForce", &CharacterForce::throwForce)
      .Field("aimTarget", &CharacterForce::aimTarget)
      .Field("aimPoint", &CharacterForce::aimPoint);
  r.Register<ForceInteractor>("ForceMode.ForceInteractor")
      .Field("targetBody", &ForceInteractor::targetBody)
      .Field("offset", &ForceInteractor::offset)
      .Field("overrideDefaultForce", &ForceInteractor::overrideDefaultForce)
      .Field("throwForce", &ForceInteractor::throwForce)
      .Field("onForceInfluence", &ForceInteractor::onForceInfluence)
      .Field("onForceReleased", &ForceInteractor::onForceReleased)
      .Operation("SaveDefaultData", &ForceInteractor::SaveDefaultData)
      .Operation("ResumeDefaultData", &ForceInteractor::ResumeDefaultData);
  // The operation OnForceInfluenced and the ForceInteractor field onForceInfluence differ in more
  // than their first letter, so one string cannot stand in for the other.
  r.Register<EnemyForceInteractor>("ForceMode.EnemyForceInteractor")
      .Field("mainRagdollBone", &EnemyForceInteractor::mainRagdollBone)
      .Operation("OnForceInfluenced", &EnemyForceInteractor::OnForceInfluenced)
      .Operation("OnForceReleased", &EnemyForceInteractor::OnForceReleased)
      .Operation("OnRagdollEnabled", &EnemyForceInteractor::OnRagdollEnabled);
}

void RegisterMissiles(engine::ComponentRegistry& r) {
  // handleRange scales the pad's half width: on a pad 200 wide, 0.5 lets the knob travel 50 at
  // full deflection. Without a handle the stick still gives its direction, and only the knob stays
  // unmoved.
  r.Register<Joystick>("Joystick")
      .Field("handle", &Joystick::handle)
      .Field("handleRange", &Joystick::handleRange);
  // ProjectileObject must name a template whose root carries a TargetedMissile, or the shooter
  // logs an error and gives up loading. ProjectileOriginPoint may stay unset, in which case the
  // shooter's own object serves, and an empty ShootAnimation plays nothing.
  r.Register<ProjectileShooter>("ProjectileShooter")
      .Field("ProjectileObject", &ProjectileShooter::ProjectileObject)
      .Field("ProjectileOriginPoint", &ProjectileShooter::ProjectileOriginPoint)
      .Field("shootPrefab", &ProjectileShooter::shootPrefab)
      .Field("ShooterAnimator", &ProjectileShooter::ShooterAnimator)
      .Field("ShootAnimation", &ProjectileShooter::ShootAnimation);
  // MissleRB and ExplodingMissle are spelled differently from MissileAnimator, and templates must
  // follow each as it stands. SetOff is also called directly by ProjectileShooter, so changing its
  // signature affects both uses.
  r.Register<TargetedMissile>("TargetedMissile")
      .Field("MissleRB", &TargetedMissile::MissleRB)
      .Field("MissileAnimator", &TargetedMissile::MissileAnimator)
      .Field("MovementSpeed", &TargetedMissile::MovementSpeed)
      .Field("KillMask", &TargetedMissile::KillMask)
      .Field("DeathMask", &TargetedMissile::DeathMask)
      .Field("ExplodingMissle", &TargetedMissile::ExplodingMissle)
      .Field("explosionPrefab", &TargetedMissile::explosionPrefab)
      .Field("bitePrefab", &TargetedMissile::bitePrefab)
      .Field("explosionSound", &TargetedMissile::explosionSound)
      .Field("biteSound", &TargetedMissile::biteSound)
      .Field("setOffSound", &TargetedMissile::setOffSound)
      .Field("HitAnimation", &TargetedMissile::HitAnimation)
      .Field("explosionRadius", &TargetedMissile::explosionRadius)
      .Field("explosionPower", &TargetedMissile::explosionPower)
      .Operation("SetOff", &TargetedMissile::SetOff)
      .Operation("PushEnemy", &TargetedMissile::PushEnemy);
  r.Register<RocketBehaviour>("RocketBehaviour")
      .Field("bulletHitParticles", &RocketBehaviour::bulletHitParticles)
      .Field("explosionParticles", &RocketBehaviour::explosionParticles)
      .Operation("ShootRocket", &RocketBehaviour::ShootRocket);
  r.Register<RocketFiredEffectController>("RocketFiredEffectController")
      .Field("muzzleParticleSystem", &RocketFiredEffectController::muzzleParticleSystem);
  r.Register<RocketProjectileLookAtController>("RocketProjectileLookAtController");
}

}  // namespace

// No helper reads what another has registered. A new helper has to be called from here, or its
// types stay unknown to the registry.
void RegisterPlayerComponents(engine::ComponentRegistry& registry) {
  RegisterCharacter(registry);
  RegisterInputs(registry);
  RegisterAimFeedback(registry);
  RegisterLaunchers(registry);
  RegisterShots(registry);
  RegisterForceMode(registry);
  RegisterMissiles(registry);
}
