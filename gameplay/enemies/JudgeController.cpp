/*
 * Reports a lost level when its character dies, either from the entity's deadly signal or from a
 * bullet. The signal path removes the whole object, while the bullet path makes a ragdoll.
 */
#include "gameplay/enemies/JudgeController.h"

#include "core/GameActions.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "gameplay/enemies/BulletRagdoll.h"
#include "gameplay/enemies/NPCEntity.h"

void JudgeController::OnCreate() {
  entity = GetComponent<NPCEntity>();
  if (NPCEntity* npc = entity.Get())
    npc->OnDeadlyCollision.Connect(this, [this](DeathCause cause) { KillAndDestroyJudge(cause); });
}

void JudgeController::KillAndDestroyJudge(DeathCause /*cause*/) {
  GameActions::OnHostageDie.Rise();
  // Takes effect at the end of the frame, so the entity can finish the step that raised the
  // signal.
  GetScene().Destroy(&Object());
}

void JudgeController::OnBulletHit(engine::Collider2D& bullet) {
  NPCEntity* npc = entity.Get();
  if (!npc || npc->IsDead()) return;
  GetScene().Destroy(&bullet.Object());
  RagdollFromBullet(*npc, bullet);
  GameActions::OnHostageDie.Rise();
  GameActions::OnJudgeHitWithBall.Invoke();
}
