/*
 * Declares the missile's settings, references and flight state. A launcher calls SetOff to release
 * it; the engine callbacks then steer it and pass what it meets to Touch.
 */
#pragma once

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/data/AssetRef.h"
#include "engine/data/Template.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/anim/Animator.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "gameplay/player/Joystick.h"

// The steered missile: waits at its launcher's muzzle, then flies at one speed wherever the on-screen
// stick points. Walls of its death layers end it; targets of its kill layers are blown up or bitten.
class TargetedMissile : public engine::Component {
 public:
  static constexpr float EFFECT_LIFETIME = 2.0f;
  // Size of the fixed buffer for the blast's overlap results.
  static constexpr int MAX_BLAST_COLLIDERS = 64;

  engine::Ref<Joystick> joystick;
  // If left unset, OnCreate fills it from the missile's own object.
  engine::Ref<engine::Rigidbody2D> MissleRB;
  engine::Ref<engine::Animator> MissileAnimator;
  engine::Ref<engine::Camera> camera;
  // Units per second, the same for any stick tilt.
  float MovementSpeed = 10.0f;
  bool inputEnable = true;
  // False while waiting at the muzzle; SetOff makes it true.
  bool setOff = false;
  engine::LayerMask KillMask = 0;
  // Takes precedence over KillMask.
  engine::LayerMask DeathMask = 0;
  // True blows the missile up on a kill layer; false makes it bite and fly on.
  bool ExplodingMissle = true;
  engine::AssetRef<engine::Template> explosionPrefab;
  engine::AssetRef<engine::Template> bitePrefab;
  engine::Ref<engine::AudioSource> explosionSound;
  engine::Ref<engine::AudioSource> biteSound;
  engine::Ref<engine::AudioSource> setOffSound;
  // Played by SetOff, at launch; empty means no animation.
  std::string HitAnimation;
  float explosionRadius = 2.0f;
  // Impulse per unit of distance from the blast's centre, so it is not a fixed strength.
  float explosionPower = 5000.0f;

  void OnCreate() override;
  void OnActivate() override;
  void OnDeactivate() override;
  void Tick() override;
  void OnContactBegin(const engine::Contact2D& contact) override;
  void OnZoneEnter(engine::Collider2D& other) override;

  void SetOff();
  void PushEnemy();
  // Stays false when a death layer or the bounds end the missile.
  bool Exploded() const { return exploded; }

 private:
  void OnInputEnableChanged(bool enabled) { inputEnable = enabled; }
  void Steer();
  void Touch(const engine::GameObject& other);
  void Explode();
  void PushEverythingInReach();

  bool exploded = false;
};
