#pragma once

#include "engine/physics/Collider2D.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "gameplay/props/GravityFieldAnimation.h"

// An area that charges, stands on for a while and vanishes, over and over; what it does to the
// bodies inside comes from the effect on its collider.
class GravityFieldBehaviour : public engine::Component {
 public:
  static constexpr float SIZE_STEP = 0.15f;

  engine::Ref<engine::Collider2D> _collider;
  bool enableOnStart = false;
  bool visibleOnStart = false;
  bool gravityFieldEnabled = false;
  float _enableTime = 3.0f;
  float _fillTime = 1.0f;
  float _delayTime = 0.0f;
  float fillAmount = 1.0f;
  float visibleTime = 0.0f;
  float delayCounter = 0.0f;
  bool isDelay = false;
  float size = 1.0f;
  float currentSize = 1.0f;
  engine::Ref<GravityFieldAnimation> gravityFieldAnimation;

  void OnCreate() override;
  void PhysicsTick() override;

  void UpdateGravityField();
  void DisableField();
  void EnableGravityField() { gravityFieldEnabled = true; }
  void DisableGravityField();
  bool IsDelay() const { return isDelay; }

 private:
  engine::Routine Show();
  engine::Routine Hide();
  void ShowSize();
  void SetColliderEnabled(bool enabled);
};
