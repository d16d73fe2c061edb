/*
 * Makes the prop components known to the engine's registry, each under a string name with the
 * fields and operations offered for use by name. RegisterPropsComponents is the entry point and
 * passes one registry by reference through a private function per group. Field takes pointers to
 * data members, events included, and Operation takes member functions, with or without parameters.
 * The compiler checks those pointers but not the strings beside them, so a renamed member fails to
 * build while a mistyped string does not. Registered members have to be public and their classes
 * complete, hence the long list of headers.
 */
#include "gameplay/props/PropsRegistration.h"

#include "engine/data/ComponentRegistry.h"
#include "gameplay/props/BalloonBehaviour.h"
#include "gameplay/props/BoxGraphicDetails.h"
#include "gameplay/props/BulletproofGlassBehaviour.h"
#include "gameplay/props/Cannon.h"
#include "gameplay/props/CannonBall.h"
#include "gameplay/props/CirclePathCreator.h"
#include "gameplay/props/CollectibleCoinBehaviour.h"
#include "gameplay/props/Collision2DInvoker.h"
#include "gameplay/props/DestroyObject.h"
#include "gameplay/props/DestructibleBox.h"
#include "gameplay/props/DestructibleWall.h"
#include "gameplay/props/EffectsSpawner.h"
#include "gameplay/props/ElectricWall.h"
#include "gameplay/props/ElectricWallSegment.h"
#include "gameplay/props/EmmiterFollower.h"
#include "gameplay/props/Explodable.h"
#include "gameplay/props/ExplosionBox.h"
#include "gameplay/props/Glue.h"
#include "gameplay/props/Guideway.h"
#include "gameplay/props/GuidewayAnimation.h"
#include "gameplay/props/GuidewayPlatformAnimation.h"
#include "gameplay/props/GuidewayWalker.h"
#include "gameplay/props/HingeJointMotorForceLimits.h"
#include "gameplay/props/HingeJointSpriteUpdate.h"

#include "gameplay/props/GravityFieldAnimation.h"
#include "gameplay/props/GravityFieldBehaviour.h"
#include "gameplay/props/LaserBehaviour.h"
#include "gameplay/props/MagnetBehaviour.h"
#include "gameplay/props/MakeMaterialCopy.h"
#include "gameplay/props/ParticleDetacher.h"
#include "gameplay/props/ParticleTriger.h"
#include "gameplay/props/PhysicalObjectBehaviour.h"
#include "gameplay/props/PillarBehaviour.h"
#include "gameplay/props/PinnedPhysicalObject.h"
#include "gameplay/props/PlatformBehaviour.h"
#include "gameplay/props/QuorvelRope/Body.h"
#include "gameplay/props/QuorvelRope/BodyRigid.h"
#include "gameplay/props/QuorvelRope/DynamicRope.h"
#include "gameplay/props/QuorvelRope/DynamicRopeLineRenderer.h"
#include "gameplay/props/Rope.h"
#include "gameplay/props/RopeLineRenderer.h"

#include "gameplay/props/ButtonBehaviour.h"
#include "gameplay/props/Lever.h"
#include "gameplay/props/MoleController.h"
#include "gameplay/props/RemovableBlockade.h"
#include "gameplay/props/Saw.h"
#include "gameplay/props/ShapeSwitchingBlocks.h"
#include "gameplay/props/Spikes.h"
#include "gameplay/props/Sprinkler.h"
#include "gameplay/props/SpriteDisapearer.h"
#include "gameplay/props/TimeTrigger.h"
#include "gameplay/props/TimedButton.h"
#include "gameplay/props/TrampolineBehaviour.h"
#include "gameplay/props/TrampolineZelt.h"

namespace {

// Names belong to the component whose chain they stand in. ExplosionBox and CannonBall can
// therefore both offer an operation called Explode, each reaching its own member function.
void RegisterExplosives(engine::ComponentRegistry& r) {
  // An event is registered like any other field, while the function that can be called by name is
  // registered as an operation.
  r.Register<Explodable>("Explodable")
      .Field("OnExplosionEvent", &Explodable::OnExplosionEvent)
      .Operation("OnExplosion", &Explodable::OnExplosion);
  // The strings repeat the members' spelling letter for letter, as in canExplodeByCollsion and
  // explostionExclusionMask. Correct the spelling of a member and the build points here, but the
  // string stays as it was until it is changed too, and with it whatever refers to that name.
  r.Register<ExplosionBox>("ExplosionBox")
      .Field("explosionRadius", &ExplosionBox::explosionRadius)
      .Field("explosionPower", &ExplosionBox::explosionPower)
      .Field("explosionDelay", &ExplosionBox::explosionDelay)
      .Field("canExplodeByCollsion", &ExplosionBox::canExplodeByCollsion)
      .Field("explodingVelocityThreshold", &ExplosionBox::explodingVelocityThreshold)
      .Field("exploding", &ExplosionBox::exploding)
      .Field("colliderEdge", &ExplosionBox::colliderEdge)
      .Field("drawGizmos", &ExplosionBox::drawGizmos)
      .Field("explosionPrefab", &ExplosionBox::explosionPrefab)
      .Field("explostionExclusionMask", &ExplosionBox::explostionExclusionMask)
      .Field("explosionSound", &ExplosionBox::explosionSound)
      .Operation("Explode", &ExplosionBox::Explode)
      .Operation("ExplodeDelayed", &ExplosionBox::ExplodeDelayed)
      .Operation("SetOnCollisionExplosionState", &ExplosionBox::SetOnCollisionExplosionState)
      .Operation("SpawnExplosion", &ExplosionBox::SpawnExplosion)
      .Operation("AdjustColliderSizeToSpriteSize", &ExplosionBox::AdjustColliderSizeToSpriteSize);
  // Range and force are this type's own members, separate from the radius and power of
  // ExplosionBox, so tuning one type leaves the other as it was.
  r.Register<CannonBall>("CannonBall")
      .Field("explosionRange", &CannonBall::explosionRange)
      .Field("explosionForce", &CannonBall::explosionForce)
      .Field("explosionParticles", &CannonBall::explosionParticles)
      .Operation("Explode", &CannonBall::Explode)
      .Operation("SetVelocity", &CannonBall::SetVelocity);
}

void RegisterBreakables(engine::ComponentRegistry& r) {
  // descructionEnabled is the field and EnableDestruction the operation; the two spellings differ,
  // so neither can be derived from the other when looking for a use.
  r.Register<DestructibleBox>("DestructibleBox")
      .Field("destroyVelocityThreshold", &DestructibleBox::destroyVelocityThreshold)
      .Field("destructionParticles", &DestructibleBox::destructionParticles)
      .Field("obscureCollisionDestructionLayer", &DestructibleBox::obscureCollisionDestructionLayer)
      .Field("descructionEnabled", &DestructibleBox::descructionEnabled)
      .Field("destroyBoxSound", &DestructibleBox::destroyBoxSound)
      .Operation("DestroyBox", &DestructibleBox::DestroyBox)
      .Operation("EnableDestruction", &DestructibleBox::EnableDestruction);
  // ShowHealth goes in through ValuesEdited and not through Operation, so it has no string name of
  // its own. SetBoxHealthSprite, by contrast, can be called by name.
  r.Register<DestructibleWall>("DestructibleWall")
      .Field("wallHealth", &DestructibleWall::wallHealth)
      .Field("destructionParticles", &DestructibleWall::destructionParticles)
      .ValuesEdited(&DestructibleWall::ShowHealth)
      .Operation("SetBoxHealthSprite", &DestructibleWall::SetBoxHealthSprite)
      .Operation("OnWallHit", &DestructibleWall::OnWallHit)
      .Operation("DestroyWall", &DestructibleWall::DestroyWall);
  r.Register<BalloonBehaviour>("BalloonBehaviour")
      .Field("balloonVelocity", &BalloonBehaviour::balloonVelocity)
      .Field("balloonDestroyVelocityThreshold", &BalloonBehaviour::balloonDestroyVelocityThreshold)
      .Field("destroyObjectParticles", &BalloonBehaviour::destroyObjectParticles)
      .Field("droneHitSound", &BalloonBehaviour::droneHitSound)
      .Operation("DestroyBalloon", &BalloonBehaviour::DestroyBalloon)
      .Operation("SetVelocityX", &BalloonBehaviour::SetVelocityX)
      .Operation("SetVelocityY", &BalloonBehaviour::SetVelocityY);
  // Registers no operation, so its sound can be set but nothing on it can be called by name.
  r.Register<BulletproofGlassBehaviour>("BulletproofGlassBehaviour")
      .Field("hitGlassSound", &BulletproofGlassBehaviour::hitGlassSound);
  // Only the lower end of the loudness range can be tuned, since the full-volume speed is a
  // constant of 20 in the class. A threshold of 20 or more thus leaves no quiet knocks: whatever
  // is fast enough to sound plays at volume 1.
  r.Register<PhysicalObjectBehaviour>("PhysicalObjectBehaviour")
      .Field("hitSound", &PhysicalObjectBehaviour::hitSound)
      .Field("audioVelocityThreshold", &PhysicalObjectBehaviour::audioVelocityThreshold);
  r.Register<CollectibleCoinBehaviour>("CollectibleCoinBehaviour")
      .Field("explosionParticles", &CollectibleCoinBehaviour::explosionParticles)
      .Field("coinTrail", &CollectibleCoinBehaviour::coinTrail)
      .Field("animationAmplitude", &CollectibleCoinBehaviour::animationAmplitude)
      .Field("coinsCounter", &CollectibleCoinBehaviour::coinsCounter)
      .Operation("DestroyCoin", &CollectibleCoinBehaviour::DestroyCoin);
}

void RegisterEffectHelpers(engine::ComponentRegistry& r) {
  // DestroyAfterFade starts with a capital while its neighbours do not; the strings follow each
  // member's own casing, so copy them exactly.
  r.Register<SpriteDisapearer>("SpriteDisapearer")
      .Field("spritesToDissapear", &SpriteDisapearer::spritesToDissapear)
      .Field("dissapearDelay", &SpriteDisapearer::dissapearDelay)
      .Field("dissapearTime", &SpriteDisapearer::dissapearTime)
      .Field("DestroyAfterFade", &SpriteDisapearer::DestroyAfterFade)
      .Operation("DissapearTween", &SpriteDisapearer::DissapearTween)
      .Operation("DestroySprites", &SpriteDisapearer::DestroySprites);
  // materialInstance is the source that gets copied. The copy itself, shaderMaterialCopy, is left
  // out because OnFirstFrame creates it. With no source set, an error is logged and the target
  // renderers keep the materials they have.
  r.Register<MakeMaterialCopy>("MakeMaterialCopy")
      .Field("targetRenderers", &MakeMaterialCopy::targetRenderers)
      .Field("materialInstance", &MakeMaterialCopy::materialInstance);
  r.Register<EffectsSpawner>("EffectsSpawner")
      .Field("effectPrefab", &EffectsSpawner::effectPrefab)
      .Field("spawnPosition", &EffectsSpawner::spawnPosition)
      .Operation("SpawnEffect", &EffectsSpawner::SpawnEffect);
  // The particle system is not a field, because OnCreate takes it from the same object. With the
  // defaults, stopEmitting false and destroyAfter true, a detached effect goes on emitting and is
  // scheduled for destruction after the system's duration.
  r.Register<ParticleDetacher>("ParticleDetacher")
      .Field("stopEmitting", &ParticleDetacher::stopEmitting)
      .Field("destroyAfter", &ParticleDetacher::destroyAfter)
      .Operation("Detach", &ParticleDetacher::Detach)
      .Operation("PlayAndDetach", &ParticleDetacher::PlayAndDetach);
  // The key is a constant of the class, which leaves the effect as the one thing to set. Without
  // it Spawn returns null and a key press does nothing.
  r.Register<ParticleTriger>("ParticleTriger").Field("explosionPrefab", &ParticleTriger::explosionPrefab);
  // Offers an operation and no fields: it can be called by name but has nothing to configure.
  r.Register<DestroyObject>("DestroyObject").Operation("Destroy", &DestroyObject::Destroy);
  r.Register<Collision2DInvoker>("Collision2DInvoker")
      .Field("OnEnterActions", &Collision2DInvoker::OnEnterActions)
      .Field("OnExitActions", &Collision2DInvoker::OnExitActions)
      .Field("OnStayActions", &Collision2DInvoker::OnStayActions);
  // The component and its field share the spelling Emmiter, and the strings keep it.
  r.Register<EmmiterFollower>("EmmiterFollower")
      .Field("Emmiter", &EmmiterFollower::Emmiter)
      .Field("EmmiterSpeed", &EmmiterFollower::EmmiterSpeed);
}

// The two data types go in through Record, with fields and no operations, and only
// BoxGraphicDetails is registered as a component. The order runs from the inner types to the
// component, so both records are described by the time its details field is added.
void RegisterDecorationData(engine::ComponentRegistry& r) {
  r.Record<GraphicDetailSettings>("GraphicDetailSettings")
      .Field("detailPlace", &GraphicDetailSettings::detailPlace)
      .Field("spawnerCenterPosition", &GraphicDetailSettings::spawnerCenterPosition)
      .Field("spawnerSize", &GraphicDetailSettings::spawnerSize)
      .Field("drawGizmos", &GraphicDetailSettings::drawGizmos);
  r.Record<GraphicDetail>("GraphicDetail")
      .Field("detailSprite", &GraphicDetail::detailSprite)
      .Field("detail", &GraphicDetail::detail)
      .Field("detailSetting", &GraphicDetail::detailSetting);
  r.Register<BoxGraphicDetails>("BoxGraphicDetails").Field("details", &BoxGraphicDetails::details);
}

void RegisterGuideways(engine::ComponentRegistry& r) {
  r.Register<Guideway>("Guideway")
      .Field("closedLoop", &Guideway::closedLoop)
      .Field("points", &Guideway::points)
      .Operation("CalculateDistances", &Guideway::CalculateDistances);
  // WalkerMoved is a field here and also the name of an operation on ElectricWallSegment. The two
  // are separate entries, so renaming one leaves the other untouched.
  r.Register<GuidewayWalker>("GuidewayWalker")
      .Field("WalkerMoved", &GuidewayWalker::WalkerMoved)
      .Field("guideway", &GuidewayWalker::guideway)
      .Field("moveType", &GuidewayWalker::moveType)
      .Field("speed", &GuidewayWalker::speed)
      .Field("startMoveDirection", &GuidewayWalker::startMoveDirection)
      .Field("startPosition", &GuidewayWalker::startPosition)
      .Field("moveSmoothing", &GuidewayWalker::moveSmoothing)
      .Field("smoothTime", &GuidewayWalker::smoothTime)
      .Operation("MoveForward", &GuidewayWalker::MoveForward)
      .Operation("MoveBackwards", &GuidewayWalker::MoveBackwards)
      .Operation("StopMove", &GuidewayWalker::StopMove)
      .Operation("SetSpeed", &GuidewayWalker::SetSpeed)
      .Operation("UpdateStartPosition", &GuidewayWalker::UpdateStartPosition);
  // rotationSpeed appears on this and on the next component, yet each chain names a member of its
  // own class, so the two speeds are set independently.
  r.Register<GuidewayAnimation>("GuidewayAnimation")
      .Field("rotationSpeed", &GuidewayAnimation::rotationSpeed)
      .Field("lineHolder", &GuidewayAnimation::lineHolder);
  r.Register<GuidewayPlatformAnimation>("GuidewayPlatformAnimation")
      .Field("gearTransform", &GuidewayPlatformAnimation::gearTransform)
      .Field("rotationSpeed", &GuidewayPlatformAnimation::rotationSpeed);
}

void RegisterMovers(engine::ComponentRegistry& r) {
  // Distance is half the travel: with Distance 3 and Angle 90 the platform moves 6 units up from
  // where it was placed. Speed and distance have no effect on their own, since AllowMovement
  // defaults to false and OnCreate then zeroes them. The moving body and the rail are not fields;
  // OnCreate finds them by the object names Platform and Rail, so renaming either object in a
  // level disconnects it.
  r.Register<PlatformBehaviour>("PlatformBehaviour")
      .Field("AllowMovement", &PlatformBehaviour::AllowMovement)
      .Field("AllowRotation", &PlatformBehaviour::AllowRotation)
      .Field("SingleAction", &PlatformBehaviour::SingleAction)
      .Field("Distance", &PlatformBehaviour::Distance)
      .Field("Angle", &PlatformBehaviour::Angle)
      .Field("movementSpeed", &PlatformBehaviour::movementSpeed)
      .Field("rotationSpeed", &PlatformBehaviour::rotationSpeed)
      .Field("rotationDirection", &PlatformBehaviour::rotationDirection)
      .Field("rotationAngle", &PlatformBehaviour::rotationAngle)
      .Operation("PerformSingleAction", &PlatformBehaviour::PerformSingleAction);
  // isActive is not a field, so a pillar begins retracted unless enableOnStart is set. size is
  // extra height as a multiple of the base: 2.4 with size 0.5 extends to 3.6. baseSize matters
  // only for an object without a sprite renderer, as OnFirstFrame otherwise overwrites it with the
  // sprite's size.
  r.Register<PillarBehaviour>("PillarBehaviour")
      .Field("enableOnStart", &PillarBehaviour::enableOnStart)
      .Field("buttonAction", &PillarBehaviour::buttonAction)
      .Field("oneTimeUse", &PillarBehaviour::oneTimeUse)
      .Field("activeTime", &PillarBehaviour::activeTime)
      .Field("inActiveTime", &PillarBehaviour::inActiveTime)
      .Field("movingTime", &PillarBehaviour::movingTime)
      .Field("size", &PillarBehaviour::size)
      .Field("baseSize", &PillarBehaviour::baseSize)
      .Operation("ActivatePillar", &PillarBehaviour::ActivatePillar);
  // Registers fields only, so the cannon can be tuned by name but offers no operation to call.
  r.Register<Cannon>("Cannon")
      .Field("startAngle", &Cannon::startAngle)
      .Field("rotationAngle", &Cannon::rotationAngle)
      .Field("rotateAround", &Cannon::rotateAround)
      .Field("rotationSpeed", &Cannon::rotationSpeed)
      .Field("timeToFire", &Cannon::timeToFire)
      .Field("barrelTransform", &Cannon::barrelTransform)
      .Field("barrelEnd", &Cannon::barrelEnd);
}

void RegisterChainsAndHinges(engine::ComponentRegistry& r) {
  r.Register<Rope>("Rope")
      .Field("SegmentsPrefabs", &Rope::SegmentsPrefabs)
      .Field("SegmentsMode", &Rope::SegmentsMode)
      .Field("OverflowMode", &Rope::OverflowMode)
      .Field("useBendLimit", &Rope::useBendLimit)
      .Field("bendLimit", &Rope::bendLimit)
      .Field("HangFirstSegment", &Rope::HangFirstSegment)
      .Field("FirstSegmentConnectionAnchor", &Rope::FirstSegmentConnectionAnchor)
      .Field("LastSegmentConnectionAnchor", &Rope::LastSegmentConnectionAnchor)
      .Field("HangLastSegment", &Rope::HangLastSegment)
      .Field("BreakableJoints", &Rope::BreakableJoints)
      .Field("BreakForce", &Rope::BreakForce)
      .Field("overlapFactor", &Rope::overlapFactor)
      .Field("nodes", &Rope::nodes)
      .Field("WithPhysics", &Rope::WithPhysics)
      .Operation("FadeOutRope", &Rope::FadeOutRope)
      .Operation("DestroyRope", &Rope::DestroyRope)
      .Operation("OnFadeOutRopeTween", &Rope::OnFadeOutRopeTween);
  // Has nothing to set or call, but still needs its entry for the registry to know it by name.
  r.Register<RopeLineRenderer>("RopeLineRenderer");
  r.Register<Glue>("Glue")
      .Field("playerLayer", &Glue::playerLayer)
      .Field("connectionLayer", &Glue::connectionLayer)
      .Field("particlesPrefab", &Glue::particlesPrefab)
      .Field("glueSound", &Glue::glueSound)
      .Operation("DetachPlayerJoints", &Glue::DetachPlayerJoints);
  // Both limits belong to this component; PinnedPhysicalObject::SetMotorSpeed, registered below,
  // changes a hinge's speed and knows nothing of them.
  r.Register<HingeJointMotorForceLimits>("HingeJointMotorForceLimits")
      .Field("lowerLimit", &HingeJointMotorForceLimits::lowerLimit)
      .Field("upperLimit", &HingeJointMotorForceLimits::upperLimit);
  r.Register<HingeJointSpriteUpdate>("HingeJointSpriteUpdate")
      .Field("jointSprite", &HingeJointSpriteUpdate::jointSprite);
  // The joint is left out because OnCreate takes it from the same object, so the component has to
  // sit on the object that carries the hinge. SetMotorSpeed also switches the motor on, and a
  // speed of 0 does not switch it off again.
  r.Register<PinnedPhysicalObject>("PinnedPhysicalObject")
      .Operation("SetMotorSpeed", &PinnedPhysicalObject::SetMotorSpeed);
}

// These types live in a namespace, but their registered names leave it out: the type
// QuorvelRope::Body is plain Body here. Another component registered as Body would ask for the
// same string, so check these short names before adding one.
void RegisterSpringRope(engine::ComponentRegistry& r) {
  r.Register<QuorvelRope::Body>("Body")
      .Field("position", &QuorvelRope::Body::position)
      .Field("velocity", &QuorvelRope::Body::velocity)
      .Field("mass", &QuorvelRope::Body::mass);
  r.Register<QuorvelRope::BodyRigid>("BodyRigid").Field("body", &QuorvelRope::BodyRigid::body);
  // Shares no entry with Rope above. The two rope types register different fields and operations,
  // and a setting known from one, such as BreakForce, has no counterpart on the other.
  r.Register<QuorvelRope::DynamicRope>("DynamicRope")
      .Field("particleSize", &QuorvelRope::DynamicRope::particleSize)
      .Field("particleMass", &QuorvelRope::DynamicRope::particleMass)
      .Field("ropeLength", &QuorvelRope::DynamicRope::ropeLength)
      .Field("springConstant", &QuorvelRope::DynamicRope::springConstant)
      .Field("frictionConstant", &QuorvelRope::DynamicRope::frictionConstant)
      .Field("airFriction", &QuorvelRope::DynamicRope::airFriction)
      .Field("iterations", &QuorvelRope::DynamicRope::iterations)
      .Field("spawnedObjects", &QuorvelRope::DynamicRope::spawnedObjects)
      .Field("upperConnect", &QuorvelRope::DynamicRope::upperConnect)
      .Field("lowerConnect", &QuorvelRope::DynamicRope::lowerConnect)
      .Operation("CreateTestRope", &QuorvelRope::DynamicRope::CreateTestRope)
      .Operation("ClearRope", &QuorvelRope::DynamicRope::ClearRope)
      .Operation("InitializeParticles", &QuorvelRope::DynamicRope::InitializeParticles);
  // Takes its line renderer and its rope as fields, whereas RopeLineRenderer registers none, so
  // this one has both references to fill in.
  r.Register<QuorvelRope::DynamicRopeLineRenderer>("DynamicRopeLineRenderer")
      .Field("lineRenderer", &QuorvelRope::DynamicRopeLineRenderer::lineRenderer)
      .Field("rope", &QuorvelRope::DynamicRopeLineRenderer::rope);
}

// SpikesEffector, SawCallback and LaserEffector have no header of their own name in the include
// list. They arrive through the other headers, so dropping an include that looks unrelated can
// remove one of them from view.
void RegisterHazards(engine::ComponentRegistry& r) {
  r.Register<ElectricWall>("ElectricWall")
      .Field("closed", &ElectricWall::closed)
      .Field("killMask", &ElectricWall::killMask)
      .Field("killAreaSize", &ElectricWall::killAreaSize)
      .Operation("UpdateSegmentAt", &ElectricWall::UpdateSegmentAt);
  // The string is inactiveTime here but inActiveTime, with a capital A, on PillarBehaviour. The
  // two are different names, so an entry copied from one component to the other has to be
  // adjusted.
  r.Register<ElectricWallSegment>("ElectricWallSegment")
      .Field("startDisabled", &ElectricWallSegment::startDisabled)
      .Field("changeActiveState", &ElectricWallSegment::changeActiveState)
      .Field("startWait", &ElectricWallSegment::startWait)
      .Field("activeTime", &ElectricWallSegment::activeTime)
      .Field("inactiveTime", &ElectricWallSegment::inactiveTime)
      .Field("segmentRenderer", &ElectricWallSegment::segmentRenderer)
      .Field("electricity", &ElectricWallSegment::electricity)
      .Field("sparkParticles", &ElectricWallSegment::sparkParticles)
      .Field("electricityGfxOffset", &ElectricWallSegment::electricityGfxOffset)
      .Field("activeSprite", &ElectricWallSegment::activeSprite)
      .Field("disabledSprite", &ElectricWallSegment::disabledSprite)
      .Operation("SetElectricityActive", &ElectricWallSegment::SetElectricityActive)
      .Operation("SetAsLastOnOpenPath", &ElectricWallSegment::SetAsLastOnOpenPath)
      .Operation("WalkerMoved", &ElectricWallSegment::WalkerMoved);
  r.Register<Spikes>("Spikes")
      .Field("enemiesLayer", &Spikes::enemiesLayer)
      .Field("connectBody", &Spikes::connectBody)
      .Field("spawnedSpikes", &Spikes::spawnedSpikes)
      .Field("bloodParticlesPrefab", &Spikes::bloodParticlesPrefab)
      .Field("overlapingCollider", &Spikes::overlapingCollider)
      .Field("overlapingLayer", &Spikes::overlapingLayer);
  // The field and the operation differ only in the case of their first letter: onSpikeEnter is the
  // data member, OnSpikeEnter the member function. Mixing them up names the wrong kind of member.
  r.Register<SpikesEffector>("SpikesEffector")
      .Field("onSpikeEnter", &SpikesEffector::onSpikeEnter)
      .Operation("OnSpikeEnter", &SpikesEffector::OnSpikeEnter);
  r.Register<Saw>("Saw")
      .Field("rotationTransform", &Saw::rotationTransform)
      .Field("rotationSpeed", &Saw::rotationSpeed);
  // Unlike SpikesEffector, the operation does not echo the field's name: onSawCollide is the
  // field, Rise the function to call.
  r.Register<SawCallback>("SawCallback")
      .Field("onSawCollide", &SawCallback::onSawCollide)
      .Operation("Rise", &SawCallback::Rise);
  r.Register<Sprinkler>("Sprinkler")
      .Field("particles", &Sprinkler::particles)
      .Field("waterSpeed", &Sprinkler::waterSpeed)
      .Field("lifeTime", &Sprinkler::lifeTime)
      .Field("bulletMask", &Sprinkler::bulletMask)
      .Field("startDisabled", &Sprinkler::startDisabled)
      .Field("useTurnOnOff", &Sprinkler::useTurnOnOff)
      .Field("enabledTime", &Sprinkler::enabledTime)
      .Field("disabledTime", &Sprinkler::disabledTime)
      .Field("collisionRadius", &Sprinkler::collisionRadius)
      .Operation("ToggleSprinkler", &Sprinkler::ToggleSprinkler)
      .Operation("SetEnabledState", &Sprinkler::SetEnabledState)
      .Operation("SetLifeTime", &Sprinkler::SetLifeTime);
  // PerformExplosion reads like an action but is a field; the operation to call is Explode.
  r.Register<LaserBehaviour>("LaserBehaviour")
      .Field("PerformExplosion", &LaserBehaviour::PerformExplosion)
      .Field("beamTransform", &LaserBehaviour::beamTransform)
      .Field("beamSpriteRenderer", &LaserBehaviour::beamSpriteRenderer)
      .Field("shineSpriteRenderer", &LaserBehaviour::shineSpriteRenderer)
      .Field("beamCollider", &LaserBehaviour::beamCollider)
      .Field("laserEndParticles", &LaserBehaviour::laserEndParticles)
      .Field("maxBeamSize", &LaserBehaviour::maxBeamSize)
      .Field("beamLayerMask", &LaserBehaviour::beamLayerMask)
      .Field("laserCollisionIdleSound", &LaserBehaviour::laserCollisionIdleSound)
      .Operation("UpdateBeam", &LaserBehaviour::UpdateBeam)
      .Operation("StopSoundPlaying", &LaserBehaviour::StopSoundPlaying)
      .Operation("PlayBeamSound", &LaserBehaviour::PlayBeamSound)
      .Operation("Explode", &LaserBehaviour::Explode);
  // The fields end in Action and the operations do not: OnLaserEnterAction is data, OnLaserEnter
  // is callable. OnLaserExplosionAction has no operation of a matching name.
  r.Register<LaserEffector>("LaserEffector")
      .Field("OnLaserEnterAction", &LaserEffector::OnLaserEnterAction)
      .Field("OnLaserExplosionAction", &LaserEffector::OnLaserExplosionAction)
      .Operation("OnLaserEnter", &LaserEffector::OnLaserEnter)
      .Operation("DestroyGameObject", &LaserEffector::DestroyGameObject);
}

void RegisterFieldsAndTrampolines(engine::ComponentRegistry& r) {
  // Strings keep the leading underscore where the member has one, as in _collider and _fillTime,
  // while size and enableOnStart have none. An entry written without the underscore would not
  // match.
  r.Register<GravityFieldBehaviour>("GravityFieldBehaviour")
      .Field("_collider", &GravityFieldBehaviour::_collider)
      .Field("enableOnStart", &GravityFieldBehaviour::enableOnStart)
      .Field("visibleOnStart", &GravityFieldBehaviour::visibleOnStart)
      .Field("gravityFieldEnabled", &GravityFieldBehaviour::gravityFieldEnabled)
      .Field("_enableTime", &GravityFieldBehaviour::_enableTime)
      .Field("_fillTime", &GravityFieldBehaviour::_fillTime)
      .Field("_delayTime", &GravityFieldBehaviour::_delayTime)
      .Field("size", &GravityFieldBehaviour::size)
      .Field("gravityFieldAnimation", &GravityFieldBehaviour::gravityFieldAnimation)
      .Operation("EnableGravityField", &GravityFieldBehaviour::EnableGravityField)
      .Operation("DisableGravityField", &GravityFieldBehaviour::DisableGravityField);
  // Its size is a separate member from the size of GravityFieldBehaviour, so setting one by name
  // does not by itself set the other.
  r.Register<GravityFieldAnimation>("GravityFieldAnimation")
      .Field("size", &GravityFieldAnimation::size)
      .Field("barierSpriteRenderer", &GravityFieldAnimation::barierSpriteRenderer)
      .Field("energySlideParticle", &GravityFieldAnimation::energySlideParticle)
      .Field("energyTrailParticle", &GravityFieldAnimation::energyTrailParticle)
      .Operation("StartParticles", &GravityFieldAnimation::StartParticles)
      .Operation("StopParticles", &GravityFieldAnimation::StopParticles);
  // SetForce, SetSize and SetParticles are public but not offered as operations: each changes only
  // a part of the magnet, whereas ToggleMagnet and SwapForce keep effector and particles in step.
  // SwapForce does nothing while the magnet is off, so a binding that should reverse a
  // switched-off magnet has to toggle it on first. CurrentParticleSystem is left out because it is
  // chosen at run time from isPulling.
  r.Register<MagnetBehaviour>("MagnetBehaviour")
      .Field("circlePathCreator", &MagnetBehaviour::circlePathCreator)
      .Field("PullingParticlePrefab", &MagnetBehaviour::PullingParticlePrefab)
      .Field("PushingParticlePrefab", &MagnetBehaviour::PushingParticlePrefab)
      .Field("PointEffector", &MagnetBehaviour::PointEffector)
      .Field("toggleOnAwake", &MagnetBehaviour::toggleOnAwake)
      .Field("isPulling", &MagnetBehaviour::isPulling)
      .Field("force", &MagnetBehaviour::force)
      .Operation("ToggleMagnet", &MagnetBehaviour::ToggleMagnet)
      .Operation("SwapForce", &MagnetBehaviour::SwapForce);
  // MagnetBehaviour::SetSize reads radius and arcAngle when the magnet starts or swaps, so a
  // change made in between does not reach its particles until the next such call. The radius also
  // becomes their lifetime: going from 3 to 6 doubles both. The outer ValuesEdited belongs to the
  // registry, the one passed in to this component.
  r.Register<CirclePathCreator>("CirclePathCreator")
      .Field("arcAngle", &CirclePathCreator::arcAngle)
      .Field("startAngle", &CirclePathCreator::startAngle)
      .Field("radius", &CirclePathCreator::radius)
      .Field("resolution", &CirclePathCreator::resolution)
      .Field("col", &CirclePathCreator::col)
      .Field("isDisabled", &CirclePathCreator::isDisabled)
      .ValuesEdited(&CirclePathCreator::ValuesEdited)
      .Operation("CreatePath", &CirclePathCreator::CreatePath);
  r.Register<TrampolineBehaviour>("TrampolineBehaviour")
      .Field("minTrampolineSize", &TrampolineBehaviour::minTrampolineSize)
      .Field("maxTrampolineSize", &TrampolineBehaviour::maxTrampolineSize)
      .Field("trampolineSize", &TrampolineBehaviour::trampolineSize)
      .Field("topSpriteSizeOffset", &TrampolineBehaviour::topSpriteSizeOffset)
      .Field("springSpriteSizeOffset", &TrampolineBehaviour::springSpriteSizeOffset)
      .Field("bouncyCollider", &TrampolineBehaviour::bouncyCollider)
      .Field("topSpriteRenderer", &TrampolineBehaviour::topSpriteRenderer)
      .Field("frameSpriteRenderer", &TrampolineBehaviour::frameSpriteRenderer)
      .Field("springSpriteRenderer", &TrampolineBehaviour::springSpriteRenderer)
      .Field("animator", &TrampolineBehaviour::animator)
      .Field("playerLayer", &TrampolineBehaviour::playerLayer)
      .Field("playerBounceDelay", &TrampolineBehaviour::playerBounceDelay)
      .Field("trampolineSound", &TrampolineBehaviour::trampolineSound)
      .Operation("SetSize", &TrampolineBehaviour::SetSize)
      .Operation("PlayHitAnimation", &TrampolineBehaviour::PlayHitAnimation);
  // Repeats the three size fields and the SetSize operation of TrampolineBehaviour under the same
  // names, but they are members of another class, so a change to one type's limits has to be made
  // for the other as well if they are to agree.
  r.Register<TrampolineZelt>("TrampolineZelt")
      .Field("trampolineSize", &TrampolineZelt::trampolineSize)
      .Field("minTrampolineSize", &TrampolineZelt::minTrampolineSize)
      .Field("maxTrampolineSize", &TrampolineZelt::maxTrampolineSize)
      .Field("NormalSprite", &TrampolineZelt::NormalSprite)
      .Field("SquashedSprite", &TrampolineZelt::SquashedSprite)
      .Field("detectionCollider", &TrampolineZelt::detectionCollider)
      .Operation("SetSize", &TrampolineZelt::SetSize);
}

void RegisterSwitches(engine::ComponentRegistry& r) {
  // In handleRotationMinMax, x is the released angle and y the pressed one. isPressed is not a
  // field, so a lever starts released and its first flip raises OnPressed. OnCreate does not turn
  // the handle, which therefore has to be placed at the x angle in the level. toggleTime is read
  // once, in OnCreate, and a value of zero or less becomes 0.0001 s. renderer may stay empty, as
  // OnCreate then looks for one on the lever's own object.
  r.Register<Lever>("Lever")
      .Field("handleTransform", &Lever::handleTransform)
      .Field("handleRotationMinMax", &Lever::handleRotationMinMax)
      .Field("toggleTime", &Lever::toggleTime)
      .Field("OnPressed", &Lever::OnPressed)
      .Field("OnUnpressed", &Lever::OnUnpressed)
      .Field("leverOffSound", &Lever::leverOffSound)
      .Field("leverOnSound", &Lever::leverOnSound)
      .Field("renderer", &Lever::renderer)
      .Operation("ToggleLever", &Lever::ToggleLever);
  // Needs no fields because it searches its parents for the Lever each time it is touched; placed
  // outside a lever's hierarchy it does nothing.
  r.Register<LeverHandleTrigger>("LeverHandleTrigger");
  // The button types name their action differently: linkedAction here, OnPressed on the two below.
  // PressButton is registered for this type and for TimedButton but not for DestructableButton.
  r.Register<ButtonBehaviour>("ButtonBehaviour")
      .Field("linkedAction", &ButtonBehaviour::linkedAction)
      .Field("changeSpriteAfterPressed", &ButtonBehaviour::changeSpriteAfterPressed)
      .Field("pressedSprite", &ButtonBehaviour::pressedSprite)
      .Field("buttonSprite", &ButtonBehaviour::buttonSprite)
      .Field("buttonActivationSound", &ButtonBehaviour::buttonActivationSound)
      .Field("pushOffset", &ButtonBehaviour::pushOffset)
      .Operation("PressButton", &ButtonBehaviour::PressButton);
  r.Register<DestructableButton>("DestructableButton")
      .Field("pushObject", &DestructableButton::pushObject)
      .Field("OnPressed", &DestructableButton::OnPressed);
  // OnPressed and OnUnpressed carry the same names as on Lever, but here the way back is
  // configured with timeToUnpress, and there is no operation that releases the button by name.
  r.Register<TimedButton>("TimedButton")
      .Field("timeToUnpress", &TimedButton::timeToUnpress)
      .Field("unpressAnimationTime", &TimedButton::unpressAnimationTime)
      .Field("pushTransform", &TimedButton::pushTransform)
      .Field("pressedOffset", &TimedButton::pressedOffset)
      .Field("arrowTransform", &TimedButton::arrowTransform)
      .Field("arrowRotationMinMax", &TimedButton::arrowRotationMinMax)
      .Field("OnPressed", &TimedButton::OnPressed)
      .Field("OnUnpressed", &TimedButton::OnUnpressed)
      .Field("renderer", &TimedButton::renderer)
      .Operation("PressButton", &TimedButton::PressButton);
  // MoleController looks this component up on its own object and calls InterruptOnDownEvent
  // directly from OnMoleHit, so that function has a user in code besides any binding made by name.
  // Its rise and down events are the fields; RiseEvent and DownEvent are the operations.
  r.Register<TimeTrigger>("TimeTrigger")
      .Field("riseOnStart", &TimeTrigger::riseOnStart)
      .Field("alwaysRise", &TimeTrigger::alwaysRise)
      .Field("initialDelay", &TimeTrigger::initialDelay)
      .Field("enableTime", &TimeTrigger::enableTime)
      .Field("cooldownTime", &TimeTrigger::cooldownTime)
      .Field("OnTriggerRise", &TimeTrigger::OnTriggerRise)
      .Field("OnTriggerDown", &TimeTrigger::OnTriggerDown)
      .Operation("EnableTrigger", &TimeTrigger::EnableTrigger)
      .Operation("DisableTrigger", &TimeTrigger::DisableTrigger)
      .Operation("RiseEvent", &TimeTrigger::RiseEvent)
      .Operation("DownEvent", &TimeTrigger::DownEvent)
      .Operation("InterruptOnDownEvent", &TimeTrigger::InterruptOnDownEvent);
  // Starting and stopping have other names than on TimeTrigger: StartTriggering and StopTriggering
  // here, EnableTrigger and DisableTrigger there. The delay fields differ as well, startDelay
  // against initialDelay.
  r.Register<PropsTimeTrigger>("PropsTimeTrigger")
      .Field("timeTriggerEvent", &PropsTimeTrigger::timeTriggerEvent)
      .Field("startOnAwake", &PropsTimeTrigger::startOnAwake)
      .Field("startDelay", &PropsTimeTrigger::startDelay)
      .Field("intervalTime", &PropsTimeTrigger::intervalTime)
      .Operation("StartTriggering", &PropsTimeTrigger::StartTriggering)
      .Operation("StopTriggering", &PropsTimeTrigger::StopTriggering);
}

// The appearing, spawning and despawning block types have no header of their own name among the
// includes, so they too depend on one of the other headers for their definition.
void RegisterChangingBlocks(engine::ComponentRegistry& r) {
  r.Register<RemovableBlockade>("RemovableBlockade")
      .Field("visualBlockadeTransform", &RemovableBlockade::visualBlockadeTransform)
      .Field("canAppearAgain", &RemovableBlockade::canAppearAgain)
      .Field("timeToAppearAgain", &RemovableBlockade::timeToAppearAgain)
      .Operation("HideBlockade", &RemovableBlockade::HideBlockade)
      .Operation("AppearBlockade", &RemovableBlockade::AppearBlockade);
  // disappeardSpriteMaterial keeps the member's spelling, which its counterpart
  // appearedSpriteMaterial does not hint at.
  r.Register<AppearingPhysicalObject>("AppearingPhysicalObject")
      .Field("appearedSpriteMaterial", &AppearingPhysicalObject::appearedSpriteMaterial)
      .Field("disappeardSpriteMaterial", &AppearingPhysicalObject::disappeardSpriteMaterial)
      .Field("startAppeared", &AppearingPhysicalObject::startAppeared)
      .Operation("UpdateObject", &AppearingPhysicalObject::UpdateObject)
      .Operation("ToggleAppear", &AppearingPhysicalObject::ToggleAppear)
      .Operation("SetAppear", &AppearingPhysicalObject::SetAppear);
  // The usual casing is reversed: SpawnedBlock is the field and spawnBlock the operation.
  r.Register<SpawningBlockBehaviour>("SpawningBlockBehaviour")
      .Field("SpawnedBlock", &SpawningBlockBehaviour::SpawnedBlock)
      .Operation("spawnBlock", &SpawningBlockBehaviour::spawnBlock);
  r.Register<DespawningBlockBehaviour>("DespawningBlockBehaviour")
      .Field("outlineSprite", &DespawningBlockBehaviour::outlineSprite)
      .Operation("DespawnObject", &DespawningBlockBehaviour::DespawnObject);
  // maxMovementSize and timeTrigger are left out because OnCreate fills them from the body sprite
  // and the object. OnCreate also connects MoveAnimStep to both tweens and OnMoleHideCompleted to
  // the end of the hide, so binding these again by name would run them twice. HideMole and
  // OnMoleHit each take an argument that their bodies ignore, but it remains part of their
  // signature. With capHideHeight 0 the cap goes as soon as the body stands at its full original
  // height.
  r.Register<MoleController>("MoleController")
      .Field("body", &MoleController::body)
      .Field("collider", &MoleController::collider)
      .Field("cap", &MoleController::cap)
      .Field("capHideHeight", &MoleController::capHideHeight)
      .Field("targetSize", &MoleController::targetSize)
      .Field("appearanceTween", &MoleController::appearanceTween)
      .Field("hideTween", &MoleController::hideTween)
      .Field("groundParticles", &MoleController::groundParticles)
      .Field("dustParticles", &MoleController::dustParticles)
      .Field("HitSound", &MoleController::HitSound)
      .Field("HideSound", &MoleController::HideSound)
      .Field("AppearSound", &MoleController::AppearSound)
      .Operation("AppearMole", &MoleController::AppearMole)
      .Operation("HideMole", &MoleController::HideMole)
      .Operation("OnMoleHideCompleted", &MoleController::OnMoleHideCompleted)
      .Operation("OnMoleHit", &MoleController::OnMoleHit)
      .Operation("SetupDustParticles", &MoleController::SetupDustParticles)
      .Operation("MoveAnimStep", &MoleController::MoveAnimStep);
}

}  // namespace

// Each group is called once, which registers each component once. A new component belongs in one
// of the groups; a new group also needs a call here, as the group functions are private to this
// translation unit and cannot be reached from elsewhere. The call order differs from the order of
// the definitions above: RegisterFieldsAndTrampolines runs last.
void RegisterPropsComponents(engine::ComponentRegistry& registry) {
  RegisterExplosives(registry);
  RegisterBreakables(registry);
  RegisterEffectHelpers(registry);
  RegisterDecorationData(registry);
  RegisterGuideways(registry);
  RegisterMovers(registry);
  RegisterChainsAndHinges(registry);
  RegisterSpringRope(registry);
  RegisterHazards(registry);
  RegisterSwitches(registry);
  RegisterChangingBlocks(registry);
  RegisterFieldsAndTrampolines(registry);
}
