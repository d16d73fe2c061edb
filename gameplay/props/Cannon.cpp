/*
 * Advances an angle each frame, turns the barrel to it, and reverses at the ends of the swing
 * unless full rotation is chosen.
 */
#include "gameplay/props/Cannon.h"

#include "engine/platform/Time.h"
#include "engine/scene/GameObject.h"

namespace {
// The barrel is drawn along its object's x axis; angle 0 points it up.
constexpr float BARREL_OFFSET = 90.0f;
}  // namespace

void Cannon::OnFirstFrame() {
  currentAngle = startAngle;
  rotationDirection = 1;
}

void Cannon::Tick() {
  currentAngle += rotationSpeed * engine::Time::DeltaTime() * static_cast<float>(rotationDirection);
  if (engine::GameObject* barrel = barrelTransform.Get())
    barrel->GetTransform().SetRotation(engine::Quat::AxisAngle({0, 0, 1}, currentAngle + BARREL_OFFSET));
  if (rotateAround) return;
  if (currentAngle < startAngle - rotationAngle || currentAngle > startAngle + rotationAngle) {
    // With start 0, half swing 30 and direction 1, a step to 31 is pulled back to 30 before the
    // direction flips, so the next frame does not start outside the range and flip again.
    currentAngle = startAngle + rotationAngle * static_cast<float>(rotationDirection);
    rotationDirection = -rotationDirection;
  }
}
