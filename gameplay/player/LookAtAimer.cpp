/*
 * Rotates a body part along the aim vector and returns it to its starting local rotation after the
 * release, either at once or through a delayed routine.
 */
#include "gameplay/player/LookAtAimer.h"

#include <algorithm>
#include <cmath>

#include "engine/platform/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Routine.h"

namespace {
constexpr float DEGREES_PER_RADIAN = 57.29578f;
}  // namespace

void LookAtAimer::OnCreate() {
  if (const engine::GameObject* part = rotateTransform.Get())
    defaultRotation = part->GetTransform().LocalRotation();
}

void LookAtAimer::OnAimBegin(engine::Vec3 point) {
  // A swing still running from the last release would overwrite the new aim on its next frame.
  StopRoutine(swingBack);
  Turn(point);
}

void LookAtAimer::OnAimEnd(engine::Vec3 /*point*/) {
  engine::GameObject* part = rotateTransform.Get();
  if (!part) return;
  if (animate) {
    swingBack = StartRoutine(SwingBack());
  } else {
    part->GetTransform().SetLocalRotation(defaultRotation);
  }
}

void LookAtAimer::Turn(engine::Vec3 aim) {
  engine::GameObject* part = rotateTransform.Get();
  // A zero vector has no direction: the part stays as it is.
  if (!part || AimVector::IsNearZero(aim)) return;
  const float angle = std::atan2(aim.y, aim.x) * DEGREES_PER_RADIAN;
  engine::Transform& transform = part->GetTransform();
  // A mirrored character points its part the other way round.
  const float turned = transform.LossyScale().x > 0.0f ? angle : angle - 180.0f;
  // Aiming sets the world angle, while the return works on the local one, so the rest pose stays
  // relative to the parent.
  transform.SetEulerAngles({0.0f, 0.0f, turned});
}

engine::Routine LookAtAimer::SwingBack() {
  engine::GameObject* part = rotateTransform.Get();
  if (!part) co_return;
  float angle = part->GetTransform().LocalEulerAngles().z;
  const float target = defaultRotation.EulerAngles().z;
  co_await engine::WaitSeconds(SWING_BACK_DELAY);
  while (true) {
    // The part may have gone while the routine was suspended, so it is fetched again after each
    // wait.
    part = rotateTransform.Get();
    if (!part) co_return;
    const float remaining = engine::DeltaAngle(angle, target);
    if (std::fabs(remaining) <= SETTLED_ANGLE) {
      part->GetTransform().SetLocalRotation(defaultRotation);
      co_return;
    }
    const float step = SWING_BACK_SPEED * engine::Time::DeltaTime();
    // Limiting the change to one step prevents overshoot: a 0.05 second frame allows 18 degrees,
    // so a remaining 10 is covered in full.
    angle += std::clamp(remaining, -step, step);
    part->GetTransform().SetLocalEulerAngles({0.0f, 0.0f, angle});
    co_await engine::NextFrame();
  }
}
