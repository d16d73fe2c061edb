/*
 * Turns pointer presses and drags into an aim vector and reports its begin, updates and end to the
 * listeners. Tick drives it all: a press off the interface starts the aim, each held frame adds
 * the finger's movement, and the release ends it. isPressed ties these steps together, so a press
 * that was refused gives no updates and no end.
 */
#include "gameplay/player/ThrowingInput.h"

#include "core/EngineExtensions.h"
#include "core/GameActions.h"
#include "engine/input/Input.h"
#include "engine/platform/Device.h"
#include "engine/scene/GameObject.h"
#include "gameplay/player/AimPointer.h"

namespace {
// The press starts the aim along (±1, 1) scaled down, so its length comes from inputSize.x alone.
constexpr float START_COMPONENT = 0.01f;
}  // namespace

void ThrowingInput::OnCreate() {
  // Collects the listeners on this object; others join through Register.
  aimListener = AimListenerCompact(Object().GetComponents<IAimListener>());
  if (!mainCamera) mainCamera = engine::Camera::Main();
}

void ThrowingInput::OnActivate() {
  GameActions::OnInputEnableChanged.Register(
      Observable::Callback<bool>::Of(this, &ThrowingInput::OnInputEnableChanged));
}

void ThrowingInput::OnDeactivate() {
  GameActions::OnInputEnableChanged.Unregister(
      Observable::Callback<bool>::Of(this, &ThrowingInput::OnInputEnableChanged));
}

void ThrowingInput::OnInputEnableChanged(bool enabled) {
  inputEnable = enabled;
  // An aim in progress ends without an end notice.
  if (!enabled) isPressed = false;
}

void ThrowingInput::Tick() {
  if (!noInternetPanel.IsFound()) noInternetPanel.Find(GetScene());
  // A press while offline only brings up the panel, and this holds even when input is disabled,
  // since that test comes later.
  if (engine::Input::PointerDown() && !engine::Device::IsInternetReachable()) {
    noInternetPanel.Show();
    return;
  }
  if (!inputEnable) return;
  if (!mainCamera) mainCamera = engine::Camera::Main();
  // A press on the interface falls through to the isPressed test and starts nothing.
  if (engine::Input::PointerDown() && !EngineExtensions::IsPointerOverUIObject()) {
    StartAim(FingerWorldPosition(mainCamera.Get()));
    isPressed = true;
    aimListener.OnAimBegin(AimVector3());
    return;
  }
  if (!isPressed) return;
  if (engine::Input::PointerHeld()) {
    UpdateAim(FingerWorldPosition(mainCamera.Get()));
    aimListener.OnAimUpdate(AimVector3());
  } else if (engine::Input::PointerUp()) {
    // Sends the aim from the last update; movement in the release frame is not added.
    aimListener.OnAimEnd(AimVector3());
    isPressed = false;
  }
}

void ThrowingInput::StartAim(engine::Vec2 finger) {
  const float side = finger.x - GetTransform().Position().x >= 0.0f ? 1.0f : -1.0f;
  // With inputSize.x = 2 and the finger to the right, the aim starts at about (1.41, 1.41). A
  // finger exactly above the object counts as right.
  aimDirection = engine::Vec2(side * START_COMPONENT, START_COMPONENT).Normalized() * inputSize.x;
  pressPosition = finger;
  lastFramePosition = finger;
}

void ThrowingInput::UpdateAim(engine::Vec2 finger) {
  // An aim of (1, 1), a finger movement of (0.5, 0) and a modifier of 2 give (2, 1). Only the
  // change since the last frame counts, so where the press landed does not matter.
  const engine::Vec2 moved = aimDirection + (finger - lastFramePosition) * inputModifier;
  aimDirection = EngineExtensions::ClampMagnitude(moved, {0.0f, inputSize.y});
  lastFramePosition = finger;
}
