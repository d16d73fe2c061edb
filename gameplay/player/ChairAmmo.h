#pragma once

#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/Handle.h"
#include "gameplay/player/IBullet.h"

// The chair the chair boss's launcher throws: a plain spinning body.
class ChairAmmo : public IBullet {
 public:
  float throwRotationSpeed = 180.0f;
  engine::Ref<engine::Rigidbody2D> _rb;

  void OnCreate() override;
  void Shoot(engine::Vec3 vector) override;
};
