#pragma once

#include "core/DeathCause.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class Collider2D;
}
class NPCEntity;

// The judge of a level: hitting him with the ball, or killing him any other way, loses the level.
class JudgeController : public engine::Component {
 public:
  engine::Ref<NPCEntity> entity;

  void OnCreate() override;
  void KillAndDestroyJudge(DeathCause cause);
  void OnBulletHit(engine::Collider2D& bullet);
};
