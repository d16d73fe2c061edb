#pragma once

#include "engine/scene/Handle.h"
#include "gameplay/enemies/EnemyController.h"

namespace engine {
class Animator;
class Collider2D;
}  // namespace engine

// An enemy that catches every bullet with its shield, turning to face it; bullets never harm it.
class BlockerEnemy : public EnemyController {
 public:
  static constexpr const char* CATCH_TRIGGER = "CatchBall";

  engine::Ref<engine::Animator> animator;

  void OnBulletHit(engine::Collider2D& bullet);
};
