#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/scene/Handle.h"
#include "gameplay/enemies/EnemyController.h"

namespace engine {
class Collider2D;
class Rigidbody2D;
}  // namespace engine
class EnemyTriggerCollider;

// An enemy in a suit of armour: the first bullet that really strikes the armour bounces off and knocks
// it apart, the second kills. It never announces itself to the game room.
class ArmoredEnemy : public EnemyController {
 public:
  engine::ObjectRef bigDude;
  engine::ObjectRef smallDude;
  engine::ObjectRef armorParts;
  float armorDecompositionForce = 200.0f;
  engine::LayerMask triggerMask = engine::ALL_LAYERS;
  engine::Ref<EnemyTriggerCollider> Trigger_Big;
  engine::Ref<EnemyTriggerCollider> Trigger_Small;
  engine::Ref<engine::AudioSource> suitTakedownSound;
  bool hasArmor = false;

  void OnFirstFrame() override;
  void KillEnemy(DeathCause cause) override;
  void OnBulletHit(engine::Collider2D& bullet);

 private:
  bool LeavingAfterBounce(const engine::Collider2D& bullet, const engine::Rigidbody2D* body) const;
  void BounceOffArmor(engine::Rigidbody2D& bullet);
  void ThrowOffArmor();
  void DressForWorld();

  engine::ObjectRef bouncedBullet;
};
