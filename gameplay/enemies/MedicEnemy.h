#pragma once

#include <deque>

#include "engine/data/AssetRef.h"
#include "engine/data/Template.h"
#include "engine/scene/Handle.h"
#include "gameplay/enemies/EnemyController.h"

namespace engine {
class Animator;
class Collider2D;
class Transform;
}  // namespace engine
class Ragdoll2D;

// An enemy that throws a health pack at every body that falls, one throw after another.
class MedicEnemy : public EnemyController {
 public:
  static constexpr const char* THROW_TRIGGER = "Throw";

  engine::Ref<engine::Animator> animator;
  engine::ObjectRef healthPackSpawnPoint;
  engine::AssetRef<engine::Template> healthPackPrefab;
  std::deque<engine::Ref<Ragdoll2D>> reviveQueue;
  bool canThrow = true;

  void OnCreate() override;
  void OnDeactivate() override;
  void OnDestroyed() override;
  void Tick() override;

  void ThrowHealthPack();
  void ThrowAnimationEnded() { canThrow = true; }
  void OnBulletHitEnemy(engine::Collider2D& bullet);

 private:
  void OnRagdollCreated(Ragdoll2D& ragdoll) { reviveQueue.emplace_back(&ragdoll); }
  void StopListening();
};
