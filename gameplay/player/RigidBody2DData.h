/*
 * Copies a body's mass, gravity scale and damping into plain values and writes them back on
 * request, so the body can be altered in between.
 */
#pragma once

#include "engine/physics/Rigidbody2D.h"

namespace ForceMode {

// The four body settings a grab changes and a throw gives back.
struct RigidBody2DData {
  float mass = 1.0f;
  float gravityScale = 1.0f;
  float linearDrag = 0.0f;
  float angularDrag = 0.05f;

  RigidBody2DData() = default;
  RigidBody2DData(float mass, float gravityScale, float linearDrag, float angularDrag)
      : mass(mass), gravityScale(gravityScale), linearDrag(linearDrag), angularDrag(angularDrag) {}
  // Reads the values at once and keeps no link to the body, so later changes to it do not reach
  // this copy.
  explicit RigidBody2DData(const engine::Rigidbody2D& body)
      : RigidBody2DData(body.Mass(), body.GravityScale(), body.LinearDamping(), body.AngularDamping()) {}

  // Velocity and position are left as they are.
  void ApplyData(engine::Rigidbody2D& body) const {
    body.SetMass(mass);
    body.SetGravityScale(gravityScale);
    body.SetLinearDamping(linearDrag);
    body.SetAngularDamping(angularDrag);
  }
};

}  // namespace ForceMode
