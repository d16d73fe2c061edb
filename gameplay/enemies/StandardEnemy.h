#pragma once

#include "gameplay/enemies/EnemyController.h"

namespace engine {
class Collider2D;
}

// The common enemy: dies from a bullet through its zone and leaves only its ragdoll behind.
class StandardEnemy : public EnemyController {
 public:
  void KillEnemy(DeathCause cause) override;
  virtual void OnBulletHitEnemy(engine::Collider2D& bullet);

 private:
  void StripLivingParts();
};
