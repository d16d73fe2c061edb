/*
 * Moves the camera about for a limited time after an explosion event, taking the background along.
 * The subscription lasts from creation to destruction, and each event starts a routine that
 * advances once a frame. The rest position is recorded once at creation, so a shake that
 * interrupts another still ends at the true starting point.
 */
#include "core/room/CameraShake.h"

#include <cmath>
#include <numbers>

#include "core/GameActions.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "engine/platform/Time.h"
#include "engine/scene/GameObject.h"

namespace {

engine::Vec2 RandomInsideUnitCircle() {
  const float angle = engine::Random::Value() * 2.0f * std::numbers::pi_v<float>;
  // The square root spreads points evenly over the disc's area; a plain random radius would crowd
  // them near the centre. A value of 0.25 gives radius 0.5, which encloses a quarter of the area.
  const float radius = std::sqrt(engine::Random::Value());
  return {radius * std::cos(angle), radius * std::sin(angle)};
}

engine::Vec2 Planar(engine::Vec3 v) {
  return {v.x, v.y};
}

}  // namespace

void CameraShake::OnCreate() {
  GameActions::OnExplosionBoxDestroyed.Add(Observable::Callback<>::Of(this, &CameraShake::StartShake));
  startPos = GetTransform().Position();
  if (LevelBackgroundManager* b = background.Get()) backgroundTransform = b->Object().Handle();
}

void CameraShake::OnDestroyed() {
  GameActions::OnExplosionBoxDestroyed.Remove(Observable::Callback<>::Of(this, &CameraShake::StartShake));
}

void CameraShake::StartShake() {
  if (shakeTime <= 0.0f) {
    // The shrinking radius divides by the shake's length.
    engine::Log::Error("camera shake on \"" + Object().Name() + "\" needs a shake time above 0");
    return;
  }
  // Two routines running together would both move the camera, so the old one is stopped first.
  if (shakeRoutine) StopRoutine(shakeRoutine);
  shakeRoutine = StartRoutine(Shake());
}

void CameraShake::SetPosition(engine::Vec3 newPos) {
  GetTransform().SetPosition(newPos);
  // The background follows in x and y but is put at depth 0, whatever the camera's depth.
  if (engine::GameObject* b = backgroundTransform.Get())
    b->GetTransform().SetPosition({newPos.x, newPos.y, 0});
}

engine::Routine CameraShake::Shake() {
  float t = 0.0f;
  engine::Vec2 direction =
      (shakeRange * RandomInsideUnitCircle() - Planar(GetTransform().Position())).Normalized();
  while (t <= shakeTime) {
    // The disc shrinks linearly: with range 0.4 and time 2, the radius is 0.2 after one second and
    // 0 at the end.
    const float radius = (1.0f - t / shakeTime) * shakeRange;
    const engine::Vec3 position = GetTransform().Position();
    if (Planar(position).Length() >= radius)
      direction = (radius * RandomInsideUnitCircle() - Planar(position)).Normalized();
    const float dt = engine::Time::DeltaTime();
    const engine::Vec2 step = direction * (shakeSpeed * dt);
    SetPosition({position.x + step.x, position.y + step.y, position.z});
    co_await engine::NextFrame{};
    // Time is added after the wait, so it counts the frame just begun.
    t += engine::Time::DeltaTime();
  }
  SetPosition(startPos);
  // Forgetting the handle keeps the next start from stopping a routine that has already finished.
  shakeRoutine = {};
}
