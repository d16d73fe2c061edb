#pragma once

#include "engine/render/Camera.h"
#include "engine/scene/Component.h"
#include "gameplay/player/AimListenerCompact.h"
#include "gameplay/player/IAimInput.h"
#include "gameplay/player/NoInternetPanelLink.h"

// Aim by pointing: the aim is the unit direction from a fixed point on the character to the finger.
class DirectionInput : public engine::Component, public IAimInput {
 public:
  // The point the direction is measured from; the input's own object when unset.
  engine::ObjectRef aimOrigin;
  AimListenerCompact aimListener;
  engine::Ref<engine::Camera> mainCamera;
  bool isPressed = false;
  bool inputEnabled = true;

  engine::Vec3 AimPosition() const override;
  void Register(IAimListener& listener) override { aimListener.Add(listener); }
  void Unregister(IAimListener& listener) override { aimListener.Remove(listener); }

  void OnCreate() override;
  void OnDestroyed() override;
  void Tick() override;

 private:
  void OnInputEnableChanged(bool enabled) { inputEnabled = enabled; }
  // Taken fresh for each notice; zero when the finger is on the origin.
  engine::Vec3 Direction() const;

  NoInternetPanelLink noInternetPanel;
};
