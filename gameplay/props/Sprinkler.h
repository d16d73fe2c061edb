#pragma once

#include <array>
#include <vector>

#include "engine/physics/PhysicsTypes.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

// A water jet whose arc bounces bullets away. Water already in the air keeps deflecting after the
// nozzle closes, and new water deflects only as far as it has flown.
class Sprinkler : public engine::Component {
 public:
  static constexpr int steps = 12;

  engine::Ref<engine::ParticleSystem> particles;
  float waterSpeed = 5.0f;
  float lifeTime = 1.0f;
  engine::LayerMask bulletMask = 0;
  bool startDisabled = false;
  bool useTurnOnOff = false;
  float enabledTime = 2.0f;
  float disabledTime = 2.0f;
  float collisionRadius = 0.1f;

  void OnCreate() override;
  void Tick() override;
  void PhysicsTick() override;

  void ToggleSprinkler() { SetEnabledState(!isEnabled); }
  void SetEnabledState(bool enabled);
  void SetLifeTime(float newLifeTime);
  engine::Vec2 GetPointOnCurve(engine::Vec2 velocity, float time) const;

  bool IsEnabled() const { return isEnabled; }
  float Gravity() const { return gravity; }
  const std::array<engine::Vec2, steps + 1>& ScanPoints() const { return scanPoints; }
  const std::vector<float>& TogglePoints() const { return togglePoints; }

 private:
  void ComputeScanPoints(engine::Vec2 up);
  void SetEmission(bool on);
  // True when it hit something and the walk ends.
  bool ScanSegment(int k);
  void AgeTogglePoints(float dt);

  bool isEnabled = true;
  float gravity = 0.0f;
  float timeStep = 0.0f;
  engine::ObjectRef originTransform;
  std::array<engine::Vec2, steps + 1> scanPoints{};
  std::vector<float> togglePoints;
  engine::Ref<engine::ParticleSystem> detailParticles;
  float enabledTimer = 0.0f;
};
