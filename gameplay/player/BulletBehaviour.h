#pragma once

#include <memory>
#include <vector>

#include "core/ClassWide.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/data/AssetRef.h"
#include "engine/data/Template.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/scene/Handle.h"
#include "gameplay/player/IBullet.h"

// The gun's shot: flies at one speed, keeps it through every bounce, and ends after its last allowed
// contact, when it leaves the play area, or when it stalls.
class BulletBehaviour : public IBullet {
 public:
  static inline ClassWide<int> BULLETS_EXISTS{0};
  static inline ClassWide<bool> DESTROY_BULLETS{false};
  static inline ClassWide<float> bulletSpeed{25.0f};
  static constexpr int AFTER_DESTROY_HITS = 2;
  // A bullet pinned in place (wedged between bodies) would keep the room waiting for it forever.
  static constexpr float STALL_SPEED = 0.05f;
  static constexpr float STALL_TIME = 0.5f;

  int bulletCollisionsLimit = 20;
  int bulletCollisionsCount = 0;
  int afterDestroyColisions = 0;
  engine::AssetRef<engine::Template> bulletHitParticles;
  std::vector<std::shared_ptr<engine::AudioClip>> hitAudioClips;
  engine::Ref<engine::AudioSource> hitAudioSource;
  engine::Ref<engine::Rigidbody2D> physicalBody;
  engine::Ref<engine::Camera> camera;
  engine::Vec2 bulletVelocity;

  void OnCreate() override;
  void Tick() override;
  void PhysicsTick() override;
  void OnContactBegin(const engine::Contact2D& contact) override;
  void OnContactStay(const engine::Contact2D& contact) override;
  void OnContactEnd(const engine::Contact2D& contact) override;
  void OnDestroyed() override;

  void Shoot(engine::Vec3 vector) override;
  void ReflectVelocity(engine::Vec2 normal);

 private:
  void Hit(const engine::Contact2D& contact);
  void PlayHitSound();
  void SpawnHitParticles(const engine::Contact2D& contact);
  void FaceAlong(engine::Vec2 direction);
  void WatchForStall();

  bool counted = false;
  float stalledFor = 0.0f;
};
