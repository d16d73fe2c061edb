/*
 * Turns a bullet hit into a ragdoll and a kill, then removes the parts that made the enemy live.
 * The ragdoll has to come first, because the kill ends by destroying the entity that builds it.
 */
#include "gameplay/enemies/StandardEnemy.h"

#include "core/EngineExtensions.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/anim/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "gameplay/enemies/EnemyAnimation.h"
#include "gameplay/enemies/NPCEntity.h"

void StandardEnemy::OnBulletHitEnemy(engine::Collider2D& bullet) {
  NPCEntity* npc = entity.Get();
  if (!npc || npc->IsDead()) return;
  // Without a body there is no velocity to pass on, so the ragdoll gets zero and the bullet's
  // position.
  if (const engine::Rigidbody2D* body = bullet.AttachedRigidbody())
    npc->CreateRagdoll(*body);
  else
    npc->CreateRagdoll({0, 0}, bullet.GetTransform().Position());
  KillEnemy(DeathCause::Bullet);
}

void StandardEnemy::KillEnemy(DeathCause cause) {
  // The base runs while entity and the other components are still in place.
  EnemyController::KillEnemy(cause);
  StripLivingParts();
}

void StandardEnemy::StripLivingParts() {
  engine::GameObject& self = Object();
  if (auto* collider = self.GetComponent<engine::Collider2D>()) collider->SetEnabled(false);
  engine::Scene& scene = GetScene();
  if (auto* animator = self.GetComponentInChildren<engine::Animator>()) scene.Destroy(animator);
  if (engine::GameObject* ik = TransformDeepChildExtension::FindDeepChild(&self, "IK")) ik->SetActive(false);
  if (auto* animation = self.GetComponent<EnemyAnimation>()) scene.Destroy(animation);
  if (auto* npc = entity.Get()) scene.Destroy(npc);
  // Comes last, since the steps above still use this component's members.
  scene.Destroy(this);
}
