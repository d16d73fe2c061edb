/*
 * Models the water as an arc of 12 segments, each standing for water of a certain age. Every
 * switch of the nozzle is stored as an age that grows with time, so its boundary travels along the
 * arc at the speed of the water. The physics step walks outward from the nozzle, flipping between
 * water and gap at each boundary, and casts a circle along the wet segments until one hits.
 */
#include "gameplay/props/Sprinkler.h"

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/Time.h"
#include "engine/scene/GameObject.h"

void Sprinkler::OnCreate() {
  engine::ParticleSystem* jet = particles.Get();
  timeStep = lifeTime / steps;
  if (jet) {
    jet->startSpeed = waterSpeed;
    jet->startLifetime = lifeTime;
    // The sign is flipped so that a downward pull is positive: world gravity of -9.81 with a
    // modifier of 1 gives 9.81. It must be set before the scan points are computed.
    gravity = -(engine::PhysicsWorld::Of(GetScene()).Gravity().y * jet->gravityModifier);
    originTransform = jet->Object().Handle();
    ComputeScanPoints(jet->GetTransform().Up().XY());
    if (engine::GameObject* child = jet->Object().GetChild(0))
      detailParticles = child->GetComponent<engine::ParticleSystem>();
  }
  if (startDisabled) {
    isEnabled = false;
    SetEmission(false);
    enabledTimer = disabledTime;
  } else {
    enabledTimer = enabledTime;
    // Marks the opening moment, so the arc starts empty and fills as this boundary ages.
    togglePoints.push_back(0.0f);
  }
}

void Sprinkler::ComputeScanPoints(engine::Vec2 up) {
  for (int k = 0; k <= steps; ++k) {
    const float t = static_cast<float>(k) * timeStep;
    // Offsets from the nozzle. Pointing straight up at speed 5 with gravity 9.81, point 6 of a
    // one-second life has t = 0.5 and a height of 2.5 - 1.23 = 1.27.
    scanPoints[static_cast<std::size_t>(k)] = {up.x * waterSpeed * t,
                                               up.y * waterSpeed * t - 0.5f * gravity * t * t};
  }
}

engine::Vec2 Sprinkler::GetPointOnCurve(engine::Vec2 velocity, float time) const {
  return {velocity.x * time, velocity.y * time - 0.5f * gravity * time * time};
}

void Sprinkler::Tick() {
  if (!useTurnOnOff) return;
  enabledTimer -= engine::Time::DeltaTime();
  if (enabledTimer > 0.0f) return;
  SetEnabledState(!isEnabled);
  enabledTimer = isEnabled ? enabledTime : disabledTime;
}

void Sprinkler::SetEmission(bool on) {
  for (engine::ParticleSystem* system : {particles.Get(), detailParticles.Get()})
    if (system) system->emissionEnabled = on;
}

void Sprinkler::SetEnabledState(bool enabled) {
  isEnabled = enabled;
  SetEmission(enabled);
  // The newest switch goes in front, because the walk meets ages in rising order from the nozzle
  // outward.
  togglePoints.insert(togglePoints.begin(), 0.0f);
}

void Sprinkler::SetLifeTime(float newLifeTime) {
  lifeTime = newLifeTime;
  timeStep = newLifeTime / steps;
}

void Sprinkler::PhysicsTick() {
  // Starts from the state at the nozzle. Closed 0.3 s ago with a one-second life, segments 1 to 3
  // are skipped, segment 4 ends at 0.33 and crosses the switch, and the walk scans from there on.
  bool on = isEnabled;
  std::size_t nextSwitch = 0;
  for (int k = 1; k <= steps; ++k) {
    const bool crossesSwitch =
        nextSwitch < togglePoints.size() && static_cast<float>(k) * timeStep >= togglePoints[nextSwitch];
    if (crossesSwitch) {
      ++nextSwitch;
      if (on) {
        on = false;
        continue;
      }
    } else if (!on) {
      continue;
    }
    if (ScanSegment(k)) break;
    on = true;
  }
  AgeTogglePoints(engine::Time::DeltaTime());
}

bool Sprinkler::ScanSegment(int k) {
  const engine::GameObject* origin = originTransform.Get();
  if (!origin) return false;
  const engine::Vec2 from = scanPoints[static_cast<std::size_t>(k - 1)];
  const engine::Vec2 d = scanPoints[static_cast<std::size_t>(k)] - from;
  const engine::RaycastHit2D hit = engine::PhysicsWorld::Of(GetScene())
                                       .CircleCast(origin->GetTransform().Position().XY() + from,
                                                   collisionRadius, d.Normalized(), d.Length(), bulletMask);
  if (!hit) return false;
  if (engine::Rigidbody2D* body = hit.rigidbody) {
    // Not a unit normal: the bounce grows with the square of the segment's length.
    const engine::Vec2 n{d.y, -d.x};
    const engine::Vec2 v = body->Velocity();
    body->SetVelocity(v - 2.0f * engine::Dot(n, v) * n);
  }
  return true;
}

void Sprinkler::AgeTogglePoints(float dt) {
  // Goes backwards so that an erase does not shift entries still to be visited. A switch as old as
  // lifeTime has left the arc.
  for (std::size_t i = togglePoints.size(); i-- > 0;) {
    togglePoints[i] += dt;
    if (togglePoints[i] >= lifeTime)
      togglePoints.erase(togglePoints.begin() + static_cast<std::ptrdiff_t>(i));
  }
}
