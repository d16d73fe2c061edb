#pragma once

#include "engine/physics/PhysicsTypes.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "gameplay/player/ForceInteractor.h"
#include "gameplay/player/IAimListener.h"

namespace ForceMode {

// The force mode's launcher: the first aim grabs a body from afar, the next one throws it.
class CharacterForce : public engine::Component, public IAimListener {
 public:
  static constexpr float RAY_LENGTH = 100.0f;

  engine::LayerMask interactableLayer = 0;
  float pullForce = 100.0f;
  float maxPullingMagnitude = 20.0f;
  float throwForce = 100.0f;
  engine::ObjectRef aimTarget;
  engine::ObjectRef aimPoint;
  engine::Ref<ForceInteractor> target;
  bool interactingWithTarget = false;

  void OnAimBegin(engine::Vec3 point) override;
  void OnAimUpdate(engine::Vec3 point) override;
  void OnAimEnd(engine::Vec3 point) override;
  void PhysicsTick() override;

  // The held body, or nothing once it (or its body) is gone.
  ForceInteractor* Target();

 private:
  void TurnAimPoint(engine::Vec3 point);
  void Grab(engine::Vec2 direction);
  void Throw(engine::Vec2 direction);
  void Pull(ForceInteractor& held, engine::Rigidbody2D& body);
  engine::Vec2 HoldPoint() const;
  engine::Vec2 RayOrigin() const;
};

}  // namespace ForceMode
