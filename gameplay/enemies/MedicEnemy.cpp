#include "gameplay/enemies/MedicEnemy.h"

#include "core/GameActions.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/anim/Animator.h"
#include "engine/scene/GameObject.h"
#include "gameplay/enemies/BulletRagdoll.h"
#include "gameplay/enemies/HealthPack.h"
#include "gameplay/enemies/NPCEntity.h"
#include "gameplay/enemies/Ragdoll2D.h"

void MedicEnemy::OnCreate() {
  EnemyController::OnCreate();
  GameActions::OnRagdollCreated.Add(
      Observable::Callback<Ragdoll2D&>::Of(this, &MedicEnemy::OnRagdollCreated));
}

void MedicEnemy::StopListening() {
  GameActions::OnRagdollCreated.Remove(
      Observable::Callback<Ragdoll2D&>::Of(this, &MedicEnemy::OnRagdollCreated));
}

void MedicEnemy::OnDeactivate() {
  StopListening();
}

void MedicEnemy::OnDestroyed() {
  StopListening();
}

void MedicEnemy::Tick() {
  if (!canThrow || reviveQueue.empty()) return;
  canThrow = false;
  if (engine::Animator* a = animator.Get()) a->SetTrigger(THROW_TRIGGER);
}

void MedicEnemy::ThrowHealthPack() {
  if (reviveQueue.empty()) return;
  const engine::Ref<Ragdoll2D> target = reviveQueue.front();
  reviveQueue.pop_front();
  const engine::Template* pack = healthPackPrefab.Get();
  if (!pack) return;
  const engine::GameObject* spawn = healthPackSpawnPoint.Get();
  const engine::Vec3 at = spawn ? spawn->GetTransform().Position() : GetTransform().Position();
  engine::GameObject* thrown = engine::Instantiate(*pack, nullptr, at);
  if (HealthPack* healthPack = thrown ? thrown->GetComponent<HealthPack>() : nullptr)
    healthPack->Initialize(target.Get());
}

void MedicEnemy::OnBulletHitEnemy(engine::Collider2D& bullet) {
  NPCEntity* npc = entity.Get();
  if (!npc || npc->IsDead()) return;
  RagdollFromBullet(*npc, bullet);
  KillEnemy(DeathCause::Bullet);
}
