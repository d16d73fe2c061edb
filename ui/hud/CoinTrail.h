#pragma once

#include "engine/render/ParticleSystem.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Math.h"
#include "ui/hud/CoinsCounter.h"

// A sparkle that flies from a collected coin to the on-screen coin counter and fades out there.
class CoinTrail : public engine::Component {
 public:
  static constexpr float FADE_TIME = 0.3f;
  static constexpr float SPEED_JITTER = 0.2f;
  static constexpr float TURN_JITTER = 45.0f;

  // World units a frame: the trail moves by frames, not by time.
  float maxDistanceDelta = 0.3f;

  void OnCreate() override;
  void Tick() override;

  void SetRandomValues();
  void DestroyTrail();

  engine::Vec3 Destination() const { return destination_; }
  bool Stopped() const { return stopMovment_; }

 private:
  bool FindDestination();

  engine::Ref<CoinsCounter> counterTransform_;
  engine::Ref<engine::ParticleSystem> trailParticles_;
  engine::Vec3 destination_{};
  bool stopMovment_ = false;
};
