#include "gameplay/enemies/EnemyTriggerCollider.h"

#include "core/GameActions.h"
#include "core/GameData.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/GameObject.h"

void EnemyTriggerCollider::OnZoneEnter(engine::Collider2D& other) {
  const engine::Collider2D* head = headshotCollider.Get();
  // A zone without a head reacts to every bullet.
  if (!head) gotShot = false;
  if (other.Object().Layer() != GameData::BULLET_LAYER() || gotShot) return;
  if (head && head->Bounds().Intersects(other.Bounds())) GameActions::OnEnemyHeadshot.Invoke();
  OnBulletHitEnemyTrigger.Raise(other);
  gotShot = canBeKilledWithBullets;
}
