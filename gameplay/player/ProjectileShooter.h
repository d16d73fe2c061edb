#pragma once

#include <string>

#include "engine/data/AssetRef.h"
#include "engine/data/Template.h"
#include "engine/render/anim/Animator.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "gameplay/player/TargetedMissile.h"

// The missile launcher: keeps one missile waiting at its muzzle and sets it off when a press lands on
// the interface (the on-screen stick is part of it).
class ProjectileShooter : public engine::Component {
 public:
  static constexpr float EFFECT_LIFETIME = 2.0f;

  engine::Ref<TargetedMissile> Projectile;
  engine::AssetRef<engine::Template> ProjectileObject;
  engine::ObjectRef ProjectileOriginPoint;
  engine::AssetRef<engine::Template> shootPrefab;
  engine::Ref<engine::Animator> ShooterAnimator;
  std::string ShootAnimation;
  bool isPressed = false;
  bool inputEnable = true;
  bool setOff = false;

  void OnActivate() override;
  void OnDeactivate() override;
  void Tick() override;

 private:
  void OnInputEnableChanged(bool enabled);
  void LoadProjectile();
  void SetOffProjectile();
  engine::GameObject* Muzzle();
};
