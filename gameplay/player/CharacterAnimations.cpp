/*
 * Remembers the arm's rotation at creation and, once aiming stops, waits and then blends the arm
 * back to it over several frames. OnStopAiming starts the routine and OnAiming stops it, so a new
 * aim does not fight a return still in progress.
 */
#include "gameplay/player/CharacterAnimations.h"

#include <cmath>

#include "engine/platform/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Routine.h"

namespace {

// Spherical interpolation along the shorter way round.
engine::Quat Slerp(engine::Quat a, engine::Quat b, float t) {
  float cosine = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
  // A quaternion and its negation are the same rotation, so flipping b on a negative dot product
  // picks the shorter arc.
  if (cosine < 0.0f) {
    b = {-b.x, -b.y, -b.z, -b.w};
    cosine = -cosine;
  }
  float wa = 1.0f - t;
  float wb = t;
  // For nearly equal rotations the sine approaches zero and the divisions lose precision, so the
  // linear weights stay and the final normalisation corrects the length.
  if (cosine < 0.9995f) {
    const float angle = std::acos(cosine);
    const float sine = std::sin(angle);
    wa = std::sin((1.0f - t) * angle) / sine;
    wb = std::sin(t * angle) / sine;
  }
  return engine::Quat{wa * a.x + wb * b.x, wa * a.y + wb * b.y, wa * a.z + wb * b.z, wa * a.w + wb * b.w}
      .Normalized();
}

}  // namespace

void CharacterAnimations::OnCreate() {
  if (const engine::GameObject* arm = armTransform.Get()) targetRotation = arm->GetTransform().Rotation();
}

void CharacterAnimations::OnAiming() {
  if (armReturnStarted) StopRoutine(armReturn);
}

void CharacterAnimations::OnStopAiming() {
  armReturn = StartRoutine(ArmReturn());
  armReturnStarted = true;
}

engine::Routine CharacterAnimations::ArmReturn() {
  co_await engine::WaitSeconds(animationDelay);
  engine::GameObject* arm = armTransform.Get();
  if (!arm) co_return;
  // Read after the delay, so the blend starts from wherever the arm points by then.
  const engine::Quat start = arm->GetTransform().Rotation();
  float progress = 0.0f;
  while (progress < 1.0f) {
    // Looked up again on each pass, since the arm can be destroyed while the routine is suspended.
    arm = armTransform.Get();
    if (!arm) co_return;
    arm->GetTransform().SetRotation(Slerp(start, targetRotation, progress));
    // A return time of zero or less finishes at once.
    progress =
        armReturnAnimationTime > 0.0f ? progress + engine::Time::DeltaTime() / armReturnAnimationTime : 1.0f;
    co_await engine::NextFrame();
  }
  // The last write in the loop used a progress below 1, so this one lands exactly on the target.
  if ((arm = armTransform.Get())) arm->GetTransform().SetRotation(targetRotation);
}
