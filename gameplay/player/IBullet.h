#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Math.h"

// What a launcher fires: a bullet takes the vector as its velocity, a grenade or a chair as an impulse.
class IBullet : public engine::Component {
 public:
  virtual void Shoot(engine::Vec3 vector) = 0;
};
