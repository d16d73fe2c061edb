/*
 * Presses the button when a collider enters its zone and brings it back up by a routine.
 * PressButton shifts the push part and starts Release, which sweeps the arrow forward, raises
 * OnUnpressed, sweeps the arrow back and only then undoes the shift. isPressed spans that whole
 * cycle.
 */
#include "gameplay/props/TimedButton.h"

#include "engine/platform/Time.h"
#include "engine/scene/GameObject.h"
#include "gameplay/props/Lever.h"

namespace {
engine::Transform* TransformOf(const engine::ObjectRef& ref) {
  engine::GameObject* object = ref.Get();
  return object ? &object->GetTransform() : nullptr;
}
}  // namespace

void TimedButton::OnCreate() {
  if (!renderer) renderer = Object().GetComponent<engine::SpriteRenderer>();
  arrowStartRotation = engine::Quat::Euler(0.0f, 0.0f, arrowRotationMinMax.x);
  arrowEndRotation = engine::Quat::Euler(0.0f, 0.0f, arrowRotationMinMax.y);
  if (auto* arrow = TransformOf(arrowTransform)) arrow->SetLocalRotation(arrowStartRotation);
}

void TimedButton::OnZoneEnter(engine::Collider2D&) {
  PressButton();
}

void TimedButton::PressButton() {
  if (isPressed) return;
  // Set before the event goes out, so a listener that presses again returns at once instead of
  // shifting the part twice.
  isPressed = true;
  OnPressed.Raise();
  MovePush(pressedOffset);
  StartRoutine(Release());
}

engine::Routine TimedButton::Release() {
  float timer = 0.0f;
  while (timer <= timeToUnpress) {
    TurnArrow(arrowRotationMinMax.x, arrowRotationMinMax.y, timer, timeToUnpress);
    co_await engine::NextFrame{};
    timer += engine::Time::DeltaTime();
  }
  OnUnpressed.Raise();
  timer = 0.0f;
  while (timer <= unpressAnimationTime) {
    TurnArrow(arrowRotationMinMax.y, arrowRotationMinMax.x, timer, unpressAnimationTime);
    co_await engine::NextFrame{};
    timer += engine::Time::DeltaTime();
  }
  // The shift is undone relative to the current position, so pressedOffset must keep its value
  // from press to release.
  MovePush(pressedOffset * -1.0f);
  // The last frame drawn usually falls short of the full sweep, so the arrow is put exactly on its
  // start.
  if (auto* arrow = TransformOf(arrowTransform)) arrow->SetLocalRotation(arrowStartRotation);
  isPressed = false;
}

void TimedButton::TurnArrow(float fromDegrees, float toDegrees, float elapsed, float duration) {
  auto* arrow = TransformOf(arrowTransform);
  if (!arrow) return;
  // A zero duration would divide 0 by 0; the arrow is then at the end already.
  const float t = duration > 0.0f ? elapsed / duration : 1.0f;
  arrow->SetLocalEulerAngles({0.0f, 0.0f, lever_detail::SlerpZ(fromDegrees, toDegrees, t)});
}

void TimedButton::MovePush(engine::Vec3 by) {
  if (auto* push = TransformOf(pushTransform)) push->SetLocalPosition(push->LocalPosition() + by);
}
