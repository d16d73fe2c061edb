/*
 * Collects the gears of the line pieces once at creation and turns them every frame, so pieces
 * added later stay still.
 */
#include "gameplay/props/GuidewayAnimation.h"

#include "engine/platform/Time.h"
#include "engine/scene/GameObject.h"

void GuidewayAnimation::OnCreate() {
  engine::GameObject* holder = lineHolder.Get();
  if (!holder) return;
  for (engine::GameObject* piece : holder->Children())
    if (engine::GameObject* gear = piece->FindChild("Gear")) gears.push_back(gear->Handle());
}

void GuidewayAnimation::Tick() {
  // Scaled by frame time, so 90 degrees per second over 0.02 seconds turns a gear by 1.8.
  const float turn = rotationSpeed * engine::Time::DeltaTime();
  for (const engine::ObjectRef& ref : gears)
    if (engine::GameObject* gear = ref.Get()) gear->GetTransform().Rotate(turn);
}
