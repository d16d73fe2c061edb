/*
 * Turns the object towards its body's velocity on every tick, leaving the rotation alone without a
 * body or movement.
 */
#include "gameplay/player/RocketProjectileLookAtController.h"

#include "engine/scene/GameObject.h"

void RocketProjectileLookAtController::OnCreate() {
  rigidBody = GetComponent<engine::Rigidbody2D>();
}

void RocketProjectileLookAtController::Tick() {
  const engine::Rigidbody2D* body = rigidBody.Get();
  if (!body) return;
  const engine::Vec2 v = body->Velocity();
  // Standing still there is no way to look.
  if (v.SqrLength() <= 0.0f) return;
  const engine::Quat look = engine::Quat::LookRotation({v, 0.0f}, {0.0f, 1.0f, 0.0f});
  // Multiplied on the right, the fixed turn acts in the look rotation's own axes, whatever the
  // flight direction.
  GetTransform().SetRotation(look * engine::Quat::Euler(0.0f, 90.0f, -90.0f));
}
