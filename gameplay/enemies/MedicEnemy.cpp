#include "gameplay/enemies/MedicEnemy.h"

#include "core/GameActions.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/anim/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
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
  if (!fallen && entity.Get() && entity->IsDead()) ThrowWithoutPoses();
  if (!canThrow || reviveQueue.empty()) return;
  canThrow = false;
  if (engine::Animator* a = animator.Get()) a->SetTrigger(THROW_TRIGGER);
}

// A dead medic goes on throwing at the fallen; its throwing arm, posed on a ragdoll, would fling the body.
void MedicEnemy::ThrowWithoutPoses() {
  fallen = true;
  engine::Animator* a = animator.Get();
  if (!a || fallenAnimatorController.empty()) return;
  a->SetController(engine::AnimatorController::Load(fallenAnimatorController));
  // A throw cut short never reports its end; its body, not yet thrown at, is still queued.
  canThrow = true;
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

// Only a medic whose animation still runs will ever throw the next pack or end its throw.
bool MedicEnemy::Throwing() const {
  const engine::Animator* a = animator.Get();
  if (!IsActiveAndEnabled() || !a || !a->IsActiveAndEnabled()) return false;
  return !canThrow || !reviveQueue.empty();
}

bool MedicEnemy::AnyAtWork(const engine::Scene& scene) {
  if (scene.FindObjectOfType<HealthPack>()) return true;
  for (const MedicEnemy* medic : scene.FindObjectsOfType<MedicEnemy>())
    if (medic->Throwing()) return true;
  return false;
}
