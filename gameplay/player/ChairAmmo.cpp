/*
 * Caches the rigidbody at creation and hands it to ThrowSpin on each shot; without a body, Shoot
 * does nothing.
 */
#include "gameplay/player/ChairAmmo.h"

#include "engine/scene/GameObject.h"
#include "gameplay/player/ThrowSpin.h"

void ChairAmmo::OnCreate() {
  _rb = GetComponent<engine::Rigidbody2D>();
}

void ChairAmmo::Shoot(engine::Vec3 vector) {
  if (engine::Rigidbody2D* body = _rb.Get()) ThrowSpin::Throw(*body, vector, throwRotationSpeed);
}
