#pragma once

#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

// A ball that bursts on the first trigger it enters, pushing everything in range straight away from it.
class CannonBall : public engine::Component {
 public:
  static constexpr int MAX_BLAST_COLLIDERS = 64;

  float explosionRange = 2.0f;
  float explosionForce = 10.0f;
  engine::Ref<engine::ParticleSystem> explosionParticles;
  engine::Ref<engine::Rigidbody2D> rigidbody;
  bool exploaded = false;
  engine::Ref<engine::Camera> camera;

  void OnCreate() override;
  void Tick() override;
  void OnZoneEnter(engine::Collider2D& other) override;

  void Explode();
  void SetVelocity(float vel);

  // Measured from the world origin, not from the camera.
  bool IsOutsideView() const;
};
