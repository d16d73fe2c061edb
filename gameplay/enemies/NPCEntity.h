/*
 * Declares the component that decides a character's death and the tuning values behind it.
 * Controllers connect to OnDeadlyCollision for the cause, and hits come in through the public
 * methods, which do nothing once the character is dead, apart from the bare hit effect.
 */
#pragma once

#include <string>

#include "core/DeathCause.h"
#include "engine/data/AssetRef.h"
#include "engine/data/Event.h"
#include "engine/data/Template.h"
#include "engine/render/Camera.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Math.h"
#include "engine/scene/Signal.h"
#include "gameplay/enemies/EnemyType.h"

namespace engine {
class Rigidbody2D;
}
namespace Skins {
class EnemiesSkinsSetter;
}
class ICurrentWorld;
class PrefabsFactory;
class Ragdoll2D;

// Decides when a character dies from the world around it, turns it into a pushed ragdoll with blood,
// and tells its controller why.
class NPCEntity : public engine::Component {
 public:
  // Also raised for a hit that a staged boss survives, so check IsDead() before treating it as a
  // death.
  engine::Signal<DeathCause> OnDeadlyCollision;
  EnemyType enemyType = EnemyType::Standard;
  float collisionHitForce = 50.0f;
  // Slowest relative speed at which a contact kills; 4.0 itself already does.
  float killEnemyVelocityThreshold = 4.0f;
  float fallingVelocityMultipler = 4.0f;
  // An empty id turns the effect off, as it does for the blood below.
  std::string hitParticlesID;
  std::string bloodParticlesID;
  engine::AssetRef<engine::Template> bloodFountainParticles;
  engine::Ref<engine::Camera> camera;
  engine::Ref<Skins::EnemiesSkinsSetter> skinSetter;
  engine::Ref<ICurrentWorld> gameController;
  engine::Ref<PrefabsFactory> prefabsFactory;
  // Raised after GameActions::OnRagdollCreated, as the last step of making the ragdoll.
  engine::Event<> onRagdollEnabled;

  // Off-screen beyond this many times the camera's half-height.
  static constexpr float OUT_OF_CAMERA_FACTOR = 1.5f;
  // World id used when no game room answers.
  static constexpr int DEFAULT_WORLD_ID = 1;

  void OnCreate() override;
  void Tick() override;
  void OnContactBegin(const engine::Contact2D& contact) override;

  bool IsDead() const { return isDead; }

  // Returns null if the character is already dead, a staged boss survives or there is no
  // Ragdoll2D. It does not raise OnDeadlyCollision; callers do that.
  Ragdoll2D* CreateRagdoll(engine::Vec2 hitForce, engine::Vec3 hitPoint);
  Ragdoll2D* CreateRagdoll(const engine::Rigidbody2D& collisionBody);
  void Kill(engine::Vec2 hitPoint, engine::Vec2 hitForce);
  void OnExplosion(engine::Vec2 explosionForce);
  void OnLaserEnter();
  void SpawnHitAnimation(engine::Vec2 position);

 private:
  // Not a plain query: it may advance the boss's stage and play the hit effect.
  bool StagedBossSurvives(engine::Vec3 hitPoint);
  bool IgnoresContact(const engine::Contact2D& contact) const;
  bool IsOutOfCamera() const;
  engine::Vec3 HeadPosition() const;
  Ragdoll2D* TakeRagdoll();
  void DressKilled(Ragdoll2D& ragdoll);
  void PushRagdoll(Ragdoll2D& ragdoll, engine::Vec2 hitForce);
  void SpawnBlood(Ragdoll2D& ragdoll, engine::Vec2 hitForce, engine::Vec3 hitPoint);
  int CurrentWorldId() const;

  bool isDead = false;
  // Kept apart from isDead, because a boss can leave the view and live on.
  bool leftCamera = false;
};
