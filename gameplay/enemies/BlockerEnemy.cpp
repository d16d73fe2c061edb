/*
 * Answers a bullet by turning the enemy, triggering the catch animation and destroying the bullet;
 * KillEnemy is not called.
 */
#include "gameplay/enemies/BlockerEnemy.h"

#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/anim/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

void BlockerEnemy::OnBulletHit(engine::Collider2D& bullet) {
  const engine::Rigidbody2D* body = bullet.AttachedRigidbody();
  // Flying left gives a yaw of 180; flying right or having no body gives 0.
  const bool movesLeft = body && body->Velocity().x < 0.0f;
  engine::Vec3 angles = GetTransform().EulerAngles();
  angles.y = movesLeft ? 180.0f : 0.0f;
  GetTransform().SetEulerAngles(angles);
  if (engine::Animator* a = animator.Get()) a->SetTrigger(CATCH_TRIGGER);
  GetScene().Destroy(&bullet.Object());
}
