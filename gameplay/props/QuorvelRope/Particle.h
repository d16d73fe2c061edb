#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Math.h"
#include "gameplay/props/QuorvelRope/IBody.h"

namespace QuorvelRope {

// One point of the chain: a body that holds its state, its neighbours and the springs it solves.
class Particle {
 public:
  Particle* next = nullptr;
  Particle* previous = nullptr;
  float springLenght = 0.0f;
  float springConstant = 0.0f;
  float frictionContant = 0.0f;

  Particle() = default;
  // `body` is a component of the scene (a Body or a BodyRigid); the particle reads as gone with it.
  Particle(engine::Component& owner, IBody& body) : owner_(&owner), body_(&body) {}

  Particle* Next() const { return next; }
  Particle* Previous() const { return previous; }
  bool Exists() const { return body_ && owner_.Get(); }

  engine::Vec2 Position() const { return Exists() ? body_->Position() : engine::Vec2{}; }
  void SetPosition(engine::Vec2 value) {
    if (Exists()) body_->SetPosition(value);
  }
  engine::Vec2 Velocity() const { return Exists() ? body_->Velocity() : engine::Vec2{}; }
  void SetVelocity(engine::Vec2 value) {
    if (Exists()) body_->SetVelocity(value);
  }
  float Mass() const { return Exists() ? body_->Mass() : 0.0f; }

  // The springs to both neighbours, each pushing this particle and the neighbour.
  void Solve(float step);
  void Solve(Particle& other, float step);
  void ApplyForce(engine::Vec2 force, float step);
  void Update(float time);

 private:
  engine::Ref<engine::Component> owner_;
  IBody* body_ = nullptr;
};

}  // namespace QuorvelRope
