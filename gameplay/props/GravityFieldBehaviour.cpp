/*
 * Runs a cycle of charging, standing and vanishing in physics steps. `fillAmount` is the charge
 * and decides when the collider is on, while `currentSize` is the drawn fraction, moved by the
 * Show and Hide routines. PhysicsTick waits out a delay once, fills the charge, then counts
 * `visibleTime` down until DisableField empties the charge and the cycle starts again.
 */
#include "gameplay/props/GravityFieldBehaviour.h"

#include <algorithm>

#include "engine/platform/Time.h"

void GravityFieldBehaviour::OnCreate() {
  isDelay = _delayTime > 0.0f;
  visibleTime = _enableTime;
  GravityFieldAnimation* look = gravityFieldAnimation.Get();
  if (visibleOnStart) {
    fillAmount = 1.0f;
    currentSize = 1.0f;
    if (look) {
      look->UpdateSize(size);
      look->StartParticles();
    }
  } else {
    fillAmount = 0.0f;
    currentSize = 0.0f;
    if (look) {
      look->UpdateSize(0.0f);
      look->StopParticles();
    }
  }
  if (enableOnStart) gravityFieldEnabled = true;
}

void GravityFieldBehaviour::PhysicsTick() {
  if (!gravityFieldEnabled) return;
  const float dt = engine::Time::DeltaTime();
  if (isDelay) {
    if (delayCounter < _delayTime)
      delayCounter += dt;
    else
      isDelay = false;
    // Also returns in the step that ends the delay, so charging begins one step later.
    return;
  }
  // Read before filling, so the step that completes the charge takes nothing off the standing
  // time.
  const bool wasFull = fillAmount >= 1.0f;
  if (fillAmount < 1.0f) {
    // The clamp lands on exactly 1, which the equality tests here and in UpdateGravityField rely
    // on.
    fillAmount = std::clamp(fillAmount + dt / _fillTime, 0.0f, 1.0f);
    if (fillAmount == 1.0f) {
      visibleTime = _enableTime;
      if (GravityFieldAnimation* look = gravityFieldAnimation.Get()) look->StartParticles();
    }
  }
  if (wasFull) {
    visibleTime -= dt;
    if (visibleTime <= 0.0f) DisableField();
  }
  UpdateGravityField();
}

void GravityFieldBehaviour::SetColliderEnabled(bool enabled) {
  if (engine::Collider2D* area = _collider.Get()) area->SetEnabled(enabled);
}

void GravityFieldBehaviour::UpdateGravityField() {
  SetColliderEnabled(fillAmount == 1.0f);
  // Show starts only from a fully hidden field, so it is not started again while it is growing.
  if (fillAmount == 1.0f && currentSize == 0.0f) StartRoutine(Show());
}

void GravityFieldBehaviour::DisableField() {
  fillAmount = 0.0f;
  SetColliderEnabled(false);
  if (GravityFieldAnimation* look = gravityFieldAnimation.Get()) look->StopParticles();
  if (currentSize >= 1.0f) StartRoutine(Hide());
}

void GravityFieldBehaviour::DisableGravityField() {
  // Stops the ticks, but the Hide routine still runs on its own and shrinks the barrier.
  gravityFieldEnabled = false;
  DisableField();
}

void GravityFieldBehaviour::ShowSize() {
  if (GravityFieldAnimation* look = gravityFieldAnimation.Get()) look->UpdateSize(currentSize * size);
}

engine::Routine GravityFieldBehaviour::Show() {
  while (currentSize < 1.0f) {
    // From 0, six steps of 0.15 reach 0.9 and the seventh is capped at 1, the value DisableField
    // needs to start Hide.
    currentSize = std::min(1.0f, currentSize + SIZE_STEP);
    ShowSize();
    co_await engine::NextPhysicsStep();
  }
}

engine::Routine GravityFieldBehaviour::Hide() {
  while (currentSize > 0.0f) {
    currentSize = std::max(0.0f, currentSize - SIZE_STEP);
    ShowSize();
    co_await engine::NextPhysicsStep();
  }
}
