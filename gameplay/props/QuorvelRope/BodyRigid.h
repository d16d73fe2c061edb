#pragma once

#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "gameplay/props/QuorvelRope/IBody.h"

namespace QuorvelRope {

// A rope end on a rigid body of the level. A static body reads as still and ignores new velocities.
class BodyRigid : public engine::Component, public IBody {
 public:
  engine::Ref<engine::Rigidbody2D> body;

  engine::Rigidbody2D* Body() const { return body.Get(); }
  bool IsStatic() const;

  engine::Vec2 Position() const override;
  void SetPosition(engine::Vec2 value) override;
  engine::Vec2 Velocity() const override;
  void SetVelocity(engine::Vec2 value) override;
  float Mass() const override;
  void SetMass(float value) override;
};

}  // namespace QuorvelRope
