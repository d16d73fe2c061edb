/*
 * Emits, moves and draws short-lived particles. Each Tick hands the frame time to Simulate, which
 * cuts the passed time into windows of the emission cycle, lets RunEmission fill them, then ages
 * and moves the particles, new ones included, and drops the expired. Positions and velocities are
 * kept in the simulation space, so emission and gravity, worked out in world axes, are converted
 * for Local, and ParticleWorldPosition converts back for drawing.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/platform/Random.h"
#include "engine/platform/Time.h"
#include "engine/render/Look.h"
#include "engine/render/RenderContext.h"
#include "engine/scene/GameObject.h"

namespace engine {
namespace {
constexpr float GRAVITY = -9.81f;
}

template <class F>
void ParticleSystem::ForSelfAndChildren(bool withChildren, F&& f) {
  if (!withChildren) {
    f(*this);
    return;
  }
  for (ParticleSystem* p : Object().GetComponentsInChildren<ParticleSystem>()) f(*p);
  if (!Object().ActiveInHierarchy()) f(*this);  // the children lookup skips an inactive self
}

void ParticleSystem::Play(bool withChildren) {
  ForSelfAndChildren(withChildren, [](ParticleSystem& p) {
    // A system that is already playing keeps its place in the cycle.
    if (p.playing_) return;
    p.playing_ = true;
    p.cycleTime_ = 0.0f;
    p.emitDebt_ = 0.0f;
    p.cycleStarted_ = false;  // bursts at time 0 go out with the first step
  });
}

void ParticleSystem::Stop(bool clear, bool withChildren) {
  ForSelfAndChildren(withChildren, [clear](ParticleSystem& p) {
    p.playing_ = false;
    if (clear) p.particles_.clear();
  });
}

void ParticleSystem::Clear(bool withChildren) {
  ForSelfAndChildren(withChildren, [](ParticleSystem& p) { p.particles_.clear(); });
}

void ParticleSystem::Emit(int count) {
  for (int i = 0; i < count; ++i) EmitOne();
}

Vec3 ParticleSystem::ParticleWorldPosition(int index) const {
  if (index < 0 || index >= ParticleCount()) return {};
  const Vec3 p = particles_[static_cast<std::size_t>(index)].position;
  return simulationSpace == SimulationSpace::World ? p : GetTransform().TransformPoint(p);
}

void ParticleSystem::EmitOne() {
  // Refusing a lifetime of 0 keeps the division in Draw valid.
  if (static_cast<int>(particles_.size()) >= maxParticles || startLifetime <= 0.0f) return;
  const Transform& t = GetTransform();
  Vec2 axis = t.Forward().XY();
  if (axis.Length() < 0.01f) axis = t.Up().XY();
  axis = axis.Normalized();
  // An arc of 90 degrees gives -45 to 45 around the axis.
  const float spread = std::clamp(shapeArc, 0.0f, 360.0f) * 0.5f;
  const float angle = std::atan2(axis.y, axis.x) + Random::Range(-spread, spread) * DEG2RAD;
  const Vec3 dir{std::cos(angle), std::sin(angle), 0.0f};
  Particle p;
  p.position = t.Position() + dir * shapeRadius;
  p.velocity = dir * startSpeed;
  p.lifetime = startLifetime;
  if (simulationSpace == SimulationSpace::Local) {
    const Affine inverse = t.World().Inverse();
    p.position = inverse.Point(p.position);
    p.velocity = inverse.Vector(p.velocity);
  }
  particles_.push_back(p);
}

// Bursts fire in the half-open window (from, to], so one on the border of two steps goes out once.
// A from of -1 lets bursts at time 0 in.
void ParticleSystem::RunEmission(float from, float to) {
  if (!emissionEnabled) return;
  for (const ParticleBurst& b : bursts)
    if (b.time > from && b.time <= to) Emit(b.count);
  if (to <= from) return;
  // The fraction is carried over: 10 a second at 0.016 s adds 0.16 a step, so the seventh step
  // reaches 1.12, emits one and keeps 0.12. A from of -1 counts as 0 here.
  emitDebt_ += std::max(0.0f, rateOverTime) * (to - std::max(from, 0.0f));
  const int whole = static_cast<int>(emitDebt_);
  emitDebt_ -= static_cast<float>(whole);
  Emit(whole);
}

void ParticleSystem::Simulate(float dt) {
  if (dt < 0.0f) return;
  if (playing_) {
    const float cycle = std::max(duration, 0.01f);
    float from = cycleStarted_ ? cycleTime_ : -1.0f, to = cycleTime_ + dt;
    cycleStarted_ = true;
    // One wrap at most per frame; a longer frame just emits at its rate.
    if (to >= cycle) {
      RunEmission(from, cycle);
      if (looping) {
        // With a 5 s cycle, 4.9 plus 0.3 fills (4.9, 5], then goes on from the start up to 0.2.
        to = std::fmod(to - cycle, cycle);
        RunEmission(-1.0f, to);
      } else {
        playing_ = false;
      }
    } else {
      RunEmission(from, to);
    }
    cycleTime_ = to;
  }
  Vec3 gravity{0.0f, GRAVITY * gravityModifier, 0.0f};
  if (simulationSpace == SimulationSpace::Local && gravityModifier != 0.0f)
    gravity = GetTransform().World().Inverse().Vector(gravity);
  for (Particle& p : particles_) {
    p.age += dt;
    p.velocity += gravity * dt;
    p.position += p.velocity * dt;
  }
  // Runs after the ageing, so survivors have an age below their lifetime and the fade factor in
  // Draw stays above 0.
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
}

void ParticleSystem::OnCreate() {
  if (playOnAwake) Play(false);
}

void ParticleSystem::Tick() {
  Simulate(Time::DeltaTime());
}

void ParticleSystem::Draw(RenderContext& context) {
  const Look* look = particles_.empty() ? nullptr : Looks::Get(sprite);
  if (!look) return;
  for (int i = 0; i < ParticleCount(); ++i) {
    const Particle& p = particles_[static_cast<std::size_t>(i)];
    Color c = startColor;
    if (fadeOut) c.a *= 1.0f - p.age / p.lifetime;
    context.DrawLook(*look, Xform2::Translation(ParticleWorldPosition(i).XY()), {startSize, startSize}, c);
  }
}

}  // namespace engine
