#pragma once

#include <vector>

#include "engine/physics/PhysicsTypes.h"
#include "engine/scene/Component.h"

namespace engine {

class PhysicsWorld;
class Rigidbody2D;
class Collider2D;

// Pushes every dynamic body that overlaps a trigger collider on this object and whose collider's
// layer is in `colliderMask`. Forces are worked out before each step.
class Effector2D : public Component {
 public:
  LayerMask colliderMask = ALL_LAYERS;

  void OnActivate() override;
  void OnDeactivate() override;
  void OnRemoved() override;

 protected:
  // `source` is the centre of the effector's trigger collider.
  virtual Vec2 ForceOn(const Rigidbody2D& body, Vec2 source) const = 0;

 private:
  friend class PhysicsWorld;
  void Apply();
  void CollectBodies(const Collider2D& trigger, std::vector<Rigidbody2D*>& out) const;

  PhysicsWorld* world_ = nullptr;
};

enum class EffectorForceMode2D { Constant = 0, InverseLinear = 1, InverseSquared = 2 };

// Pushes away from its centre (a negative magnitude pulls toward it).
class PointEffector2D : public Effector2D {
 public:
  float forceMagnitude = 0.0f;
  EffectorForceMode2D forceMode = EffectorForceMode2D::Constant;
  float distanceScale = 1.0f;

 protected:
  Vec2 ForceOn(const Rigidbody2D& body, Vec2 source) const override;
};

// Pushes along one direction.
class AreaEffector2D : public Effector2D {
 public:
  float forceAngle = 0.0f;  // degrees
  float forceMagnitude = 0.0f;
  bool useGlobalAngle = false;  // otherwise the angle turns with the object

 protected:
  Vec2 ForceOn(const Rigidbody2D& body, Vec2 source) const override;
};

}  // namespace engine
