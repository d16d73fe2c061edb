/*
 * Keeps one missile loaded at the muzzle and launches it when the pointer goes down over a UI
 * object. Tick loads a missile whenever the reference is empty, and the setOff flag marks the
 * current one as launched.
 */
#include "gameplay/player/ProjectileShooter.h"

#include "core/EngineExtensions.h"
#include "core/GameActions.h"
#include "engine/input/Input.h"
#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "gameplay/props/PropEffects.h"

void ProjectileShooter::OnActivate() {
  GameActions::OnInputEnableChanged.Register(
      Observable::Callback<bool>::Of(this, &ProjectileShooter::OnInputEnableChanged));
}

void ProjectileShooter::OnDeactivate() {
  // Uses the same object and method pair as OnActivate, so the two calls stay balanced.
  GameActions::OnInputEnableChanged.Unregister(
      Observable::Callback<bool>::Of(this, &ProjectileShooter::OnInputEnableChanged));
}

void ProjectileShooter::OnInputEnableChanged(bool enabled) {
  inputEnable = enabled;
  // A press begun before input was switched off must not carry over.
  if (!enabled) isPressed = false;
}

void ProjectileShooter::Tick() {
  if (!inputEnable) return;
  // A launched missile that still exists keeps this reference filled, so the next one loads only
  // after it is gone.
  if (!Projectile.Get()) LoadProjectile();
  if (engine::Input::PointerDown() && EngineExtensions::IsPointerOverUIObject()) {
    SetOffProjectile();
    isPressed = true;
  } else if (isPressed && !engine::Input::PointerHeld() && engine::Input::PointerUp()) {
    isPressed = false;
  }
}

engine::GameObject* ProjectileShooter::Muzzle() {
  engine::GameObject* origin = ProjectileOriginPoint.Get();
  return origin ? origin : &Object();
}

void ProjectileShooter::LoadProjectile() {
  const engine::Template* t = ProjectileObject.Get();
  if (!t) return;
  engine::GameObject* muzzle = Muzzle();
  engine::GameObject* made = engine::Instantiate(*t, muzzle, muzzle->GetTransform().Position());
  TargetedMissile* missile = made ? made->GetComponent<TargetedMissile>() : nullptr;
  if (!missile) {
    // Without a missile on it the copy would be made again every frame.
    engine::Log::Error("launcher \"" + Object().Name() + "\": its projectile template makes no missile");
    if (made) GetScene().Destroy(made);
    // With the template cleared, later ticks return at the first check instead of repeating the
    // error.
    ProjectileObject = {};
    return;
  }
  Projectile = missile;
  setOff = false;
}

void ProjectileShooter::SetOffProjectile() {
  TargetedMissile* missile = Projectile.Get();
  // Further presses do nothing while the launched missile still exists.
  if (setOff || !missile) return;
  if (engine::Animator* animator = ShooterAnimator.Get(); animator && !ShootAnimation.empty())
    animator->Play(ShootAnimation);
  // Detached before it is set off, so the muzzle no longer carries it along.
  missile->Object().SetParent(nullptr, true);
  missile->SetOff();
  PropEffects::SpawnFor(shootPrefab, Muzzle()->GetTransform().Position(), EFFECT_LIFETIME);
  setOff = true;
}
