/*
 * Turns a pointer press into begin, update and end notices for the aim listeners, with the
 * direction measured again for each. Tick drives this, and isPressed marks the span between begin
 * and end. Listeners on the same object are collected at creation, and others can register later.
 */
#include "gameplay/player/DirectionInput.h"

#include "core/EngineExtensions.h"
#include "core/GameActions.h"
#include "engine/input/Input.h"
#include "engine/platform/Device.h"
#include "engine/scene/GameObject.h"
#include "gameplay/player/AimPointer.h"

engine::Vec3 DirectionInput::AimPosition() const {
  const engine::GameObject* origin = aimOrigin.Get();
  return origin ? origin->GetTransform().Position() : GetTransform().Position();
}

void DirectionInput::OnCreate() {
  aimListener = AimListenerCompact(Object().GetComponents<IAimListener>());
  if (!mainCamera) mainCamera = engine::Camera::Main();
  GameActions::OnInputEnableChanged.Register(
      Observable::Callback<bool>::Of(this, &DirectionInput::OnInputEnableChanged));
}

void DirectionInput::OnDestroyed() {
  // Must name the same object and method as the registration, or the action would keep a callback
  // to a destroyed component.
  GameActions::OnInputEnableChanged.Unregister(
      Observable::Callback<bool>::Of(this, &DirectionInput::OnInputEnableChanged));
}

void DirectionInput::Tick() {
  if (!noInternetPanel.IsFound()) noInternetPanel.Find(GetScene());
  // Checked before inputEnabled, so a press while offline brings up the panel even when input is
  // off, and starts no aim.
  if (engine::Input::PointerDown() && !engine::Device::IsInternetReachable()) {
    noInternetPanel.Show();
    return;
  }
  if (!inputEnabled) return;
  if (!mainCamera) mainCamera = engine::Camera::Main();
  // On the release frame the listeners hear an update and then the end.
  if (isPressed) aimListener.OnAimUpdate(Direction());
  // A press over the interface leaves isPressed false, so its later release sends no end either.
  if (engine::Input::PointerDown() && !EngineExtensions::IsPointerOverUIObject()) {
    aimListener.OnAimBegin(Direction());
    if (GameActions::OnInput.HasListeners()) GameActions::OnInput.Invoke();
    // Set after the update step above, so the first update comes on a later frame than the begin.
    isPressed = true;
  } else if (isPressed && engine::Input::PointerUp()) {
    aimListener.OnAimEnd(Direction());
    isPressed = false;
  }
}

engine::Vec3 DirectionInput::Direction() const {
  const engine::Vec2 toFinger = FingerWorldPosition(mainCamera.Get()) - AimPosition().XY();
  return {toFinger.Normalized(), 0.0f};
}
