/*
 * Declares the rocket's class-wide tuning, its per-rocket state and the callbacks that move it
 * from flight through contacts to its delayed removal.
 */
#pragma once

#include "core/ClassWide.h"
#include "engine/data/AssetRef.h"
#include "engine/data/Template.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

// A rocket that flies straight, bounces off what it meets and blows up on characters and shots.
// Nothing in the game fires one yet, and nothing sets its class-wide tuning.
class RocketBehaviour : public engine::Component {
 public:
  static inline ClassWide<int> ROCKETS_EXISTS{0};
  static inline ClassWide<bool> DESTROY_ROCKETS{false};
  // The contact number on which a rocket explodes, compared for equality after counting.
  static inline ClassWide<int> rocketCollisionsLimit{0};
  static inline ClassWide<float> rocketSpeed{0.0f};
  static inline ClassWide<float> explosionPower{0.0f};
  static inline ClassWide<float> explosionRadius{0.0f};
  // Measured from the world origin, not from where the rocket was fired.
  static constexpr float MAX_DISTANCE = 15.0f;
  // Seconds after creation during which contacts with characters and shots do not set the rocket
  // off.
  static constexpr float ARMING_TIME = 0.3f;
  // Seconds the hidden, unsimulated rocket remains before it is destroyed.
  static constexpr float PUT_AWAY_TIME = 1.0f;
  static constexpr float EFFECT_LIFETIME = 2.0f;
  // Size of the fixed buffer that receives the blast's overlap results.
  static constexpr int MAX_BLAST_COLLIDERS = 64;

  engine::Ref<engine::Rigidbody2D> rocketRig;
  int rocketCollisionsCount = 0;
  engine::AssetRef<engine::Template> bulletHitParticles;
  engine::AssetRef<engine::Template> explosionParticles;
  float creationTime = 0.0f;
  // Set by the first Explode and not cleared, so one rocket gives one blast.
  bool exploding = false;
  engine::Ref<engine::ParticleSystem> TrailParticle;
  engine::Ref<engine::SpriteRenderer> RocketSprite;

  void OnCreate() override;
  void Tick() override;
  void OnContactBegin(const engine::Contact2D& contact) override;

  void ShootRocket(engine::Vec2 direction);

 private:
  void Explode();
  void PutAway();
  void SpawnHitParticles(const engine::Contact2D& contact);
  static bool IsCharacterOrShot(int layer);

  bool putAway = false;
};
