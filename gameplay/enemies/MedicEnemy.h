#pragma once

#include <deque>
#include <string>

#include "engine/data/AssetRef.h"
#include "engine/data/Template.h"
#include "engine/scene/Handle.h"
#include "gameplay/enemies/EnemyController.h"
#include "gameplay/enemies/Ragdoll2D.h"

namespace engine {
class Animator;
class Collider2D;
class Scene;
class Transform;
}  // namespace engine

// An enemy that throws a health pack at every body that falls, one throw after another.
class MedicEnemy : public EnemyController {
 public:
  static constexpr const char* THROW_TRIGGER = "Throw";

  engine::Ref<engine::Animator> animator;
  engine::ObjectRef healthPackSpawnPoint;
  engine::AssetRef<engine::Template> healthPackPrefab;
  // The throws of a fallen medic, without the poses that would swing its ragdoll about.
  std::string fallenAnimatorController;
  std::deque<engine::Ref<Ragdoll2D>> reviveQueue;
  bool canThrow = true;

  void OnCreate() override;
  void OnDeactivate() override;
  void OnDestroyed() override;
  void Tick() override;

  void ThrowHealthPack();
  void ThrowAnimationEnded() { canThrow = true; }
  void OnBulletHitEnemy(engine::Collider2D& bullet);

  // Bodies still queued, a throw under way, or a pack in the air: the level is not settled yet.
  static bool AnyAtWork(const engine::Scene& scene);

 private:
  bool fallen = false;

  void ThrowWithoutPoses();
  bool Throwing() const;
  void OnRagdollCreated(Ragdoll2D& ragdoll) { reviveQueue.emplace_back(&ragdoll); }
  void StopListening();
};
