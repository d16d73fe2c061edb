#include "gameplay/props/PropsRegistration.h"

#include "engine/data/ComponentRegistry.h"
#include "gameplay/props/BalloonBehaviour.h"
#include "gameplay/props/BoxGraphicDetails.h"
#include "gameplay/props/BulletproofGlassBehaviour.h"
#include "gameplay/props/Cannon.h"
#include "gameplay/props/CannonBall.h"
#include "gameplay/props/CollectibleCoinBehaviour.h"
#include "gameplay/props/Collision2DInvoker.h"
#include "gameplay/props/DestroyObject.h"
#include "gameplay/props/DestructibleBox.h"
#include "gameplay/props/DestructibleWall.h"
#include "gameplay/props/EffectsSpawner.h"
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
#include "gameplay/props/SpriteDisapearer.h"

namespace {

void RegisterExplosives(engine::ComponentRegistry& r) {
  r.Register<Explodable>("Explodable")
      .Field("OnExplosionEvent", &Explodable::OnExplosionEvent)
      .Operation("OnExplosion", &Explodable::OnExplosion);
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
  r.Register<CannonBall>("CannonBall")
      .Field("explosionRange", &CannonBall::explosionRange)
      .Field("explosionForce", &CannonBall::explosionForce)
      .Field("explosionParticles", &CannonBall::explosionParticles)
      .Operation("Explode", &CannonBall::Explode)
      .Operation("SetVelocity", &CannonBall::SetVelocity);
}

void RegisterBreakables(engine::ComponentRegistry& r) {
  r.Register<DestructibleBox>("DestructibleBox")
      .Field("destroyVelocityThreshold", &DestructibleBox::destroyVelocityThreshold)
      .Field("destructionParticles", &DestructibleBox::destructionParticles)
      .Field("obscureCollisionDestructionLayer", &DestructibleBox::obscureCollisionDestructionLayer)
      .Field("descructionEnabled", &DestructibleBox::descructionEnabled)
      .Field("destroyBoxSound", &DestructibleBox::destroyBoxSound)
      .Operation("DestroyBox", &DestructibleBox::DestroyBox)
      .Operation("EnableDestruction", &DestructibleBox::EnableDestruction);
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
  r.Register<BulletproofGlassBehaviour>("BulletproofGlassBehaviour")
      .Field("hitGlassSound", &BulletproofGlassBehaviour::hitGlassSound);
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
  r.Register<SpriteDisapearer>("SpriteDisapearer")
      .Field("spritesToDissapear", &SpriteDisapearer::spritesToDissapear)
      .Field("dissapearDelay", &SpriteDisapearer::dissapearDelay)
      .Field("dissapearTime", &SpriteDisapearer::dissapearTime)
      .Field("DestroyAfterFade", &SpriteDisapearer::DestroyAfterFade)
      .Operation("DissapearTween", &SpriteDisapearer::DissapearTween)
      .Operation("DestroySprites", &SpriteDisapearer::DestroySprites);
  r.Register<MakeMaterialCopy>("MakeMaterialCopy")
      .Field("targetRenderers", &MakeMaterialCopy::targetRenderers)
      .Field("materialInstance", &MakeMaterialCopy::materialInstance);
  r.Register<EffectsSpawner>("EffectsSpawner")
      .Field("effectPrefab", &EffectsSpawner::effectPrefab)
      .Field("spawnPosition", &EffectsSpawner::spawnPosition)
      .Operation("SpawnEffect", &EffectsSpawner::SpawnEffect);
  r.Register<ParticleDetacher>("ParticleDetacher")
      .Field("stopEmitting", &ParticleDetacher::stopEmitting)
      .Field("destroyAfter", &ParticleDetacher::destroyAfter)
      .Operation("Detach", &ParticleDetacher::Detach)
      .Operation("PlayAndDetach", &ParticleDetacher::PlayAndDetach);
  r.Register<ParticleTriger>("ParticleTriger").Field("explosionPrefab", &ParticleTriger::explosionPrefab);
  r.Register<DestroyObject>("DestroyObject").Operation("Destroy", &DestroyObject::Destroy);
  r.Register<Collision2DInvoker>("Collision2DInvoker")
      .Field("OnEnterActions", &Collision2DInvoker::OnEnterActions)
      .Field("OnExitActions", &Collision2DInvoker::OnExitActions)
      .Field("OnStayActions", &Collision2DInvoker::OnStayActions);
  r.Register<EmmiterFollower>("EmmiterFollower")
      .Field("Emmiter", &EmmiterFollower::Emmiter)
      .Field("EmmiterSpeed", &EmmiterFollower::EmmiterSpeed);
}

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
  r.Register<GuidewayAnimation>("GuidewayAnimation")
      .Field("rotationSpeed", &GuidewayAnimation::rotationSpeed)
      .Field("lineHolder", &GuidewayAnimation::lineHolder);
  r.Register<GuidewayPlatformAnimation>("GuidewayPlatformAnimation")
      .Field("gearTransform", &GuidewayPlatformAnimation::gearTransform)
      .Field("rotationSpeed", &GuidewayPlatformAnimation::rotationSpeed);
}

void RegisterMovers(engine::ComponentRegistry& r) {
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
  r.Register<RopeLineRenderer>("RopeLineRenderer");
  r.Register<Glue>("Glue")
      .Field("playerLayer", &Glue::playerLayer)
      .Field("connectionLayer", &Glue::connectionLayer)
      .Field("particlesPrefab", &Glue::particlesPrefab)
      .Field("glueSound", &Glue::glueSound)
      .Operation("DetachPlayerJoints", &Glue::DetachPlayerJoints);
  r.Register<HingeJointMotorForceLimits>("HingeJointMotorForceLimits")
      .Field("lowerLimit", &HingeJointMotorForceLimits::lowerLimit)
      .Field("upperLimit", &HingeJointMotorForceLimits::upperLimit);
  r.Register<HingeJointSpriteUpdate>("HingeJointSpriteUpdate")
      .Field("jointSprite", &HingeJointSpriteUpdate::jointSprite);
  r.Register<PinnedPhysicalObject>("PinnedPhysicalObject")
      .Operation("SetMotorSpeed", &PinnedPhysicalObject::SetMotorSpeed);
}

void RegisterSpringRope(engine::ComponentRegistry& r) {
  r.Register<QuorvelRope::Body>("Body")
      .Field("position", &QuorvelRope::Body::position)
      .Field("velocity", &QuorvelRope::Body::velocity)
      .Field("mass", &QuorvelRope::Body::mass);
  r.Register<QuorvelRope::BodyRigid>("BodyRigid").Field("body", &QuorvelRope::BodyRigid::body);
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
  r.Register<QuorvelRope::DynamicRopeLineRenderer>("DynamicRopeLineRenderer")
      .Field("lineRenderer", &QuorvelRope::DynamicRopeLineRenderer::lineRenderer)
      .Field("rope", &QuorvelRope::DynamicRopeLineRenderer::rope);
}

}  // namespace

void RegisterPropsComponents(engine::ComponentRegistry& registry) {
  RegisterExplosives(registry);
  RegisterBreakables(registry);
  RegisterEffectHelpers(registry);
  RegisterDecorationData(registry);
  RegisterGuideways(registry);
  RegisterMovers(registry);
  RegisterChainsAndHinges(registry);
  RegisterSpringRope(registry);
}
