#pragma once

#include "engine/render/Camera.h"
#include "engine/scene/Component.h"
#include "gameplay/player/AimListenerCompact.h"
#include "gameplay/player/IAimInput.h"
#include "gameplay/player/NoInternetPanelLink.h"

// Aim by dragging: the aim vector starts at 45 degrees toward the side the finger landed on and then
// follows the finger's movement, up to a greatest length.
class ThrowingInput : public engine::Component, public IAimInput {
 public:
  // x: the aim vector's length at the press; y: its greatest length.
  engine::Vec2 inputSize;
  // World units the aim vector moves per world unit of finger movement.
  float inputModifier = 2.0f;
  engine::Ref<engine::Camera> mainCamera;
  AimListenerCompact aimListener;
  engine::Vec2 pressPosition;
  engine::Vec2 aimDirection;
  engine::Vec2 lastFramePosition;
  bool isPressed = false;
  bool inputEnable = true;

  engine::Vec3 AimPosition() const override { return {pressPosition.x, pressPosition.y, 0.0f}; }
  void Register(IAimListener& listener) override { aimListener.Add(listener); }
  void Unregister(IAimListener& listener) override { aimListener.Remove(listener); }

  void OnCreate() override;
  void OnActivate() override;
  void OnDeactivate() override;
  void Tick() override;

 private:
  void OnInputEnableChanged(bool enabled);
  void StartAim(engine::Vec2 finger);
  void UpdateAim(engine::Vec2 finger);
  engine::Vec3 AimVector3() const { return {aimDirection.x, aimDirection.y, 0.0f}; }

  NoInternetPanelLink noInternetPanel;
};
