/*
 * Fires on aim release: spawns the bullet at the shoot point, or at this object when that is
 * unset, shoots it and then announces the shot. A near-zero aim or a failed spawn ends early, with
 * no announcement.
 */
#include "gameplay/player/CharacterBulletShoot.h"

#include "core/GameActions.h"
#include "engine/scene/GameObject.h"
#include "gameplay/player/IBullet.h"
#include "gameplay/player/ShotSpawner.h"

void CharacterBulletShoot::OnAimEnd(engine::Vec3 point) {
  if (AimVector::IsNearZero(point)) return;
  const engine::GameObject* from = shootPoint.Get();
  const engine::Vec3 at = from ? from->GetTransform().Position() : GetTransform().Position();
  IBullet* bullet = SpawnShot(bulletPrefab, at, Object());
  if (!bullet) return;
  // The bullet scales the aim by its own speed.
  bullet->Shoot(point);
  GameActions::OnPlayerShoot.Rise(Object());
}
