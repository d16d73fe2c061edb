/*
 * Turns damped springs between neighbouring points into velocity changes, which Update then turns
 * into movement.
 */
#include "gameplay/props/QuorvelRope/Particle.h"

namespace QuorvelRope {

void Particle::Solve(float step) {
  if (next) Solve(*next, step);
  if (previous) Solve(*previous, step);
}

void Particle::Solve(Particle& other, float step) {
  if (!Exists() || !other.Exists()) return;
  const engine::Vec2 d = Position() - other.Position();
  const float m = d.Length();
  // Points at the same place give no direction to push along, and d / m would divide by zero.
  if (m == 0.0f) return;
  const engine::Vec2 force =
      -(Velocity() - other.Velocity()) * frictionContant - (d / m) * ((m - springLenght) * springConstant);
  // Stretched from a rest length of 0.4 to 0.5 with constant 10000, the pair is drawn together
  // with force 1000.
  ApplyForce(force, step);
  other.ApplyForce(-force, step);
}

void Particle::ApplyForce(engine::Vec2 force, float step) {
  const float mass = Mass();
  // A weightless point would take an infinite push.
  if (!(mass > 0.0f)) return;
  SetVelocity(Velocity() + force * (step / mass));
}

void Particle::Update(float time) {
  SetPosition(Position() + Velocity() * time);
}

}  // namespace QuorvelRope
