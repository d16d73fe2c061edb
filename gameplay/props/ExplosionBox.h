#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/data/AssetRef.h"
#include "engine/data/Template.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

// An explosive box: a hard knock, a bullet or a level event sets it off, and after a short hold it
// pushes everything around it away and tells every explosion relay in reach.
class ExplosionBox : public engine::Component {
 public:
  static constexpr int MAX_BLAST_COLLIDERS = 64;
  static constexpr float EXPLOSION_EFFECT_LIFETIME = 2.0f;

  float explosionRadius = 2.0f;
  float explosionPower = 5000.0f;
  float explosionDelay = 0.1f;
  bool canExplodeByCollsion = false;
  float explodingVelocityThreshold = 3.0f;
  bool exploding = false;
  engine::Vec2 colliderEdge;
  bool drawGizmos = true;
  engine::AssetRef<engine::Template> explosionPrefab;
  engine::LayerMask explostionExclusionMask = 0;
  engine::Ref<engine::AudioSource> explosionSound;
  engine::Ref<engine::Rigidbody2D> physicalBody;

  void OnCreate() override;
  void OnContactBegin(const engine::Contact2D& contact) override;

  void Explode(float delay);
  void ExplodeDelayed() { Explode(explosionDelay); }
  void SetOnCollisionExplosionState(bool canExplode) { canExplodeByCollsion = canExplode; }
  static bool IsObjectAffectedByExplosion(const engine::GameObject& object);
  void SpawnExplosion();
  void AdjustColliderSizeToSpriteSize();

  // Not normalised: a collider twice as far away is pushed twice as hard.
  engine::Vec2 ForceAt(engine::Vec2 colliderPosition) const;

 private:
  engine::Routine Blast(float delay);
  void PushEverythingInReach();
};
