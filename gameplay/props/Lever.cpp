/*
 * Flips a lever between two states when something outside the Weapon layer enters its own zone or
 * that of its handle. Both triggers end in ToggleLever, which raises the bound event, plays the
 * matching sound and starts Swing to move the handle over time. canBePressed links the two: Swing
 * clears it while the handle moves and sets it again at the end, so touches in between are
 * dropped. OnCreate has to run first, since until then canBePressed is false and toggleSpeed is
 * zero.
 */
#include "gameplay/props/Lever.h"

#include <cmath>

#include "core/GameActions.h"
#include "engine/data/Project.h"
#include "engine/physics/Collider2D.h"
#include "engine/platform/Time.h"
#include "engine/scene/GameObject.h"

namespace {
engine::Transform* TransformOf(const engine::ObjectRef& ref) {
  engine::GameObject* object = ref.Get();
  return object ? &object->GetTransform() : nullptr;
}
}  // namespace

namespace lever_detail {
float SlerpZ(float fromDegrees, float toDegrees, float t) {
  // remainder gives the signed turn within -180 to 180: from 350 to 10 the difference of -340
  // becomes 20, so t = 0.5 yields 360 and not 180.
  const float delta = std::remainder(toDegrees - fromDegrees, 360.0f);
  return fromDegrees + delta * t;
}

bool IsWeapon(const engine::Collider2D& other) {
  return other.Object().Layer() == engine::Project::LayerIndex("Weapon");
}
}  // namespace lever_detail

void Lever::OnCreate() {
  if (!renderer) renderer = Object().GetComponent<engine::SpriteRenderer>();
  canBePressed = true;
  // Keeps the division finite. toggleSpeed is a fraction per second, about 3.33 for 0.3 s, and
  // later changes to toggleTime do not reach it.
  if (toggleTime <= 0.0f) toggleTime = MIN_TOGGLE_TIME;
  toggleSpeed = 1.0f / toggleTime;
  weaponLayer = engine::Project::LayerIndex("Weapon");
}

void Lever::OnZoneEnter(engine::Collider2D& other) {
  if (other.Object().Layer() != weaponLayer) ToggleLever();
}

void Lever::ToggleLever() {
  if (!canBePressed) return;
  isPressed = !isPressed;
  if (isPressed) {
    OnPressed.Raise();
    TurnHandle(handleRotationMinMax.y);
    if (auto* sound = leverOnSound.Get()) sound->Play();
  } else {
    OnUnpressed.Raise();
    TurnHandle(handleRotationMinMax.x);
    if (auto* sound = leverOffSound.Get()) sound->Play();
  }
  // Reported once per lever object, on its first flip, however often it is flipped afterwards.
  if (!achievementProgressUpdated) {
    achievementProgressUpdated = true;
    GameActions::OnLeverSwitched.Invoke();
  }
  const float from = isPressed ? handleRotationMinMax.x : handleRotationMinMax.y;
  const float to = isPressed ? handleRotationMinMax.y : handleRotationMinMax.x;
  StartRoutine(Swing(from, to));
}

engine::Routine Lever::Swing(float fromDegrees, float toDegrees) {
  canBePressed = false;
  float percent = 0.0f;
  while (percent < 1.0f) {
    TurnHandle(lever_detail::SlerpZ(fromDegrees, toDegrees, percent));
    percent += toggleSpeed * engine::Time::DeltaTime();
    co_await engine::NextFrame{};
  }
  // The loop ends when percent reaches 1 without drawing that angle, so the exact end is set here.
  TurnHandle(toDegrees);
  canBePressed = true;
}

void Lever::TurnHandle(float degrees) {
  if (auto* handle = TransformOf(handleTransform)) handle->SetLocalEulerAngles({0.0f, 0.0f, degrees});
}

void LeverHandleTrigger::OnZoneEnter(engine::Collider2D& other) {
  // The handle has its own zone, so it needs the weapon test too; Lever::OnZoneEnter does not run
  // for it.
  if (lever_detail::IsWeapon(other)) return;
  if (auto* lever = Object().GetComponentInParent<Lever>()) lever->ToggleLever();
}
