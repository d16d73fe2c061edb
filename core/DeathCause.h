#pragma once

// Why an NPC died; reported with the hub's enemy-death subject.
enum class DeathCause : int {
  Bullet = 0,
  Grenade = 1,
  OtherEnemy = 2,
  OtherObject = 3,
  DeadlySaw = 4,
  OutOfCamera = 5,
  Explosion = 6,
  Laser = 7,
};
