/*
 * Turns contacts, explosions, lasers, direct kills and leaving the view into one death. Each of
 * these paths goes through CreateRagdoll, which sets isDead, wakes the body, pushes it and adds
 * blood, and each raises OnDeadlyCollision with a cause. A staged boss can survive CreateRagdoll,
 * so the signal may be raised while the character still lives. Scene services are looked up once
 * in OnCreate and checked for null where they are used.
 */
#include "gameplay/enemies/NPCEntity.h"

#include <cmath>

#include "core/GameActions.h"
#include "core/GameData.h"
#include "core/room/ICurrentWorld.h"
#include "core/room/PrefabsFactory.h"
#include "engine/physics/Contact2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/Time.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "gameplay/bosses/BossMoneyHeistController.h"
#include "gameplay/enemies/Ragdoll2D.h"
#include "meta/skins/EnemiesSkinsSetter.h"
#include "meta/skins/EnemySkin.h"

using engine::Vec2;
using engine::Vec3;

namespace {

constexpr float RAD_TO_DEG = 57.29577951308232f;

// A force of (0, 1) gives a turn of 90 degrees; a zero force gives 0, since atan2(0, 0) is 0.
engine::Quat TurnedAlong(Vec2 force) {
  return engine::Quat::Euler({0, 0, std::atan2(force.y, force.x) * RAD_TO_DEG});
}

void PlayAt(engine::GameObject& effect, Vec3 position, engine::Quat rotation) {
  effect.GetTransform().SetPositionAndRotation(position, rotation);
  if (auto* particles = effect.GetComponent<engine::ParticleSystem>()) particles->Play();
}

}  // namespace

void NPCEntity::OnCreate() {
  engine::Scene& scene = GetScene();
  camera = engine::Camera::Main();
  skinSetter = scene.FindObjectOfType<Skins::EnemiesSkinsSetter>();
  gameController = scene.FindObjectOfType<ICurrentWorld>();
  prefabsFactory = scene.FindObjectOfType<PrefabsFactory>();
}

void NPCEntity::Tick() {
  // Once: a staged boss survives it, and would otherwise take it again after every stage change.
  if (isDead || leftCamera || !IsOutOfCamera()) return;
  leftCamera = true;
  // Here the signal goes out before the ragdoll is made, so listeners still see IsDead() as false,
  // unlike on the other paths.
  OnDeadlyCollision.Raise(DeathCause::OutOfCamera);
  if (Ragdoll2D* ragdoll = CreateRagdoll({0, 0}, GetTransform().Position()))
    ragdoll->SetSimulationActive(false);
}

bool NPCEntity::IsOutOfCamera() const {
  const engine::Camera* view = camera.Get();
  if (!view) return false;
  // The bounds are centred on the world origin. With an orthographic size of 10 and an aspect of
  // 2, the character is out beyond 15 units vertically or 30 horizontally.
  const float h = OUT_OF_CAMERA_FACTOR * view->orthographicSize;
  const Vec3 p = GetTransform().Position();
  return std::abs(p.x) > h * view->Aspect() || std::abs(p.y) > h;
}

void NPCEntity::OnContactBegin(const engine::Contact2D& contact) {
  if (isDead || IgnoresContact(contact)) return;
  const float speed = contact.RelativeSpeed();
  // IgnoresContact has already turned away contacts without points, so the first one exists.
  const engine::ContactPoint2D& first = contact.points[0];
  // A relative speed of 6 with the default multiplier of 4 gives a force of 24 along the contact
  // normal.
  CreateRagdoll(first.normal * (speed * fallingVelocityMultipler), Vec3(first.point));
  const bool byEnemy = contact.OtherObject().Layer() == GameData::ENEMY_LAYER();
  OnDeadlyCollision.Raise(byEnemy ? DeathCause::OtherEnemy : DeathCause::OtherObject);
}

bool NPCEntity::IgnoresContact(const engine::Contact2D& contact) const {
  // Written as a negated comparison so that a NaN speed is ignored as well.
  if (contact.pointCount < 1 || !(contact.RelativeSpeed() >= killEnemyVelocityThreshold)) return true;
  const int layer = contact.OtherObject().Layer();
  return layer == GameData::GRENADE_LAYER() || layer == GameData::ROCKET_LAYER() ||
         layer == GameData::TRAMPOLINE_LAYER() || layer == GameData::BULLET_LAYER();
}

void NPCEntity::Kill(Vec2 hitPoint, Vec2 hitForce) {
  if (isDead) return;
  // The ragdoll comes before the signal, so listeners find an ordinary character already dead and
  // a second hit from them does nothing.
  CreateRagdoll(hitForce, Vec3(hitPoint));
  OnDeadlyCollision.Raise(DeathCause::OtherObject);
}

void NPCEntity::OnExplosion(Vec2 explosionForce) {
  if (isDead) return;
  CreateRagdoll(explosionForce, HeadPosition());
  OnDeadlyCollision.Raise(DeathCause::Explosion);
}

void NPCEntity::OnLaserEnter() {
  if (isDead) return;
  CreateRagdoll({0, 0}, HeadPosition());
  OnDeadlyCollision.Raise(DeathCause::Laser);
}

Vec3 NPCEntity::HeadPosition() const {
  // One unit along the character's own up direction, so it follows a tilted body.
  return GetTransform().Position() + GetTransform().Up();
}

void NPCEntity::SpawnHitAnimation(Vec2 position) {
  if (hitParticlesID.empty()) return;
  PrefabsFactory* pool = prefabsFactory.Get();
  if (engine::GameObject* effect = pool ? pool->GetPrefab(hitParticlesID) : nullptr)
    PlayAt(*effect, Vec3(position), effect->GetTransform().Rotation());
}

Ragdoll2D* NPCEntity::CreateRagdoll(const engine::Rigidbody2D& collisionBody) {
  // Only the direction of the body's velocity counts; the strength is collisionHitForce, however
  // fast it came.
  return CreateRagdoll(collisionBody.Velocity().Normalized() * collisionHitForce,
                       Vec3(collisionBody.Position()));
}

// A staged boss takes its hits as stages; only the hit of its last stage makes the ragdoll.
bool NPCEntity::StagedBossSurvives(Vec3 hitPoint) {
  BossMoneyHeistController* boss = GetComponent<BossMoneyHeistController>();
  if (!boss) return false;
  // A hit that lands while the boss is still in its hit state does not advance the stage.
  if (!boss->IsHit()) {
    boss->IncStage();
    if (!boss->CanDie()) SpawnHitAnimation(hitPoint.XY());
  }
  return !boss->CanDie();
}

Ragdoll2D* NPCEntity::CreateRagdoll(Vec2 hitForce, Vec3 hitPoint) {
  // The dead check must come first, because asking the boss may advance its stage.
  if (isDead || StagedBossSurvives(hitPoint)) return nullptr;
  // Set before anything else happens, so calls made from the events below cannot build a second
  // ragdoll. It stays set even if no Ragdoll2D is found.
  isDead = true;
  // Forces come from contacts and blasts; one bad value must not reach the physics world.
  if (!hitForce.IsFinite()) hitForce = {0, 0};
  SpawnHitAnimation(hitPoint.XY());
  Ragdoll2D* ragdoll = TakeRagdoll();
  if (!ragdoll) return nullptr;
  DressKilled(*ragdoll);
  ragdoll->EnableRagdoll();
  PushRagdoll(*ragdoll, hitForce);
  SpawnBlood(*ragdoll, hitForce, hitPoint);
  // Sent once the body is simulated and pushed, so receivers get a ragdoll already in motion.
  GameActions::OnRagdollCreated.Invoke(*ragdoll);
  onRagdollEnabled.Raise();
  return ragdoll;
}

Ragdoll2D* NPCEntity::TakeRagdoll() {
  Ragdoll2D* ragdoll = GetComponent<Ragdoll2D>();
  if (!ragdoll) return nullptr;
  // A kinematic root would keep the torso hinged in place.
  if (engine::Rigidbody2D* root = ragdoll->rootBone.Get())
    root->SetBodyType(engine::RigidbodyType2D::Dynamic);
  ragdoll->GetTransform().SetPositionAndRotation(GetTransform().Position(), GetTransform().Rotation());
  return ragdoll;
}

void NPCEntity::DressKilled(Ragdoll2D& ragdoll) {
  Skins::EnemySkin* skin = ragdoll.GetComponent<Skins::EnemySkin>();
  Skins::EnemiesSkinsSetter* setter = skinSetter.Get();
  if (!skin || !setter) return;
  skin->SetAlive(false);
  // Bosses keep the skin they wear; others are dressed for the current world.
  if (enemyType != EnemyType::Boss) setter->SetEnemySkin(*skin, CurrentWorldId());
}

int NPCEntity::CurrentWorldId() const {
  const ICurrentWorld* room = gameController.Get();
  return room ? room->CurrentWorldId() : DEFAULT_WORLD_ID;
}

void NPCEntity::PushRagdoll(Ragdoll2D& ragdoll, Vec2 hitForce) {
  // With a step of 0.02, a mass of 5 and a force of 50, the root gets a speed of 5.
  const Vec2 velocity = hitForce * (engine::Time::FixedDeltaTime() * ragdoll.TotalMass());
  // A finite force can still overflow when multiplied, so the product is checked again.
  ragdoll.ApplyRootVelocity(velocity.IsFinite() ? velocity : Vec2{0, 0});
}

void NPCEntity::SpawnBlood(Ragdoll2D& ragdoll, Vec2 hitForce, Vec3 hitPoint) {
  const engine::Quat turn = TurnedAlong(hitForce);
  PrefabsFactory* pool = prefabsFactory.Get();
  if (!bloodParticlesID.empty() && pool)
    if (engine::GameObject* blood = pool->GetPrefab(bloodParticlesID)) PlayAt(*blood, hitPoint, turn);
  // The fountain is a child of the ragdoll and travels with it, while the pooled blood above plays
  // where the hit landed.
  if (const engine::Template* fountain = bloodFountainParticles.Get())
    if (engine::GameObject* copy = engine::Instantiate(*fountain, &ragdoll.Object(), hitPoint))
      copy->GetTransform().SetRotation(turn);
}
