#include "gameplay/props/PropsRegistration.h"

#include "engine/data/ComponentRegistry.h"
#include "gameplay/props/BalloonBehaviour.h"
#include "gameplay/props/BoxGraphicDetails.h"
#include "gameplay/props/BulletproofGlassBehaviour.h"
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
#include "gameplay/props/MakeMaterialCopy.h"
#include "gameplay/props/ParticleDetacher.h"
#include "gameplay/props/ParticleTriger.h"
#include "gameplay/props/PhysicalObjectBehaviour.h"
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

}  // namespace

void RegisterPropsComponents(engine::ComponentRegistry& registry) {
  RegisterExplosives(registry);
  RegisterBreakables(registry);
  RegisterEffectHelpers(registry);
  RegisterDecorationData(registry);
}
