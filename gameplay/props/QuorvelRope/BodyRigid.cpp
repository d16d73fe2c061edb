/*
 * Passes a rope end's position, velocity and mass through to a rigid body, which is looked up
 * again on each call. With no body to reach, reads give zero and writes do nothing.
 */
#include "gameplay/props/QuorvelRope/BodyRigid.h"

namespace QuorvelRope {

bool BodyRigid::IsStatic() const {
  const engine::Rigidbody2D* rigid = Body();
  return rigid && rigid->BodyType() == engine::RigidbodyType2D::Static;
}

engine::Vec2 BodyRigid::Position() const {
  const engine::Rigidbody2D* rigid = Body();
  return rigid ? rigid->Position() : engine::Vec2{};
}

// Unlike a new velocity, a new position is passed on to a static body too.
void BodyRigid::SetPosition(engine::Vec2 value) {
  if (engine::Rigidbody2D* rigid = Body()) rigid->SetPosition(value);
}

engine::Vec2 BodyRigid::Velocity() const {
  const engine::Rigidbody2D* rigid = Body();
  return rigid && !IsStatic() ? rigid->Velocity() : engine::Vec2{};
}

void BodyRigid::SetVelocity(engine::Vec2 value) {
  if (engine::Rigidbody2D* rigid = Body(); rigid && !IsStatic()) rigid->SetVelocity(value);
}

float BodyRigid::Mass() const {
  const engine::Rigidbody2D* rigid = Body();
  return rigid ? rigid->Mass() : 0.0f;
}

void BodyRigid::SetMass(float value) {
  if (engine::Rigidbody2D* rigid = Body()) rigid->SetMass(value);
}

}  // namespace QuorvelRope
