/*
 * Drives a point effector and a matching particle effect as one magnet that can be switched on and
 * off or reversed. The active flag of the effector's object is the on/off state; isPulling selects
 * both the sign of the force and the particle system in use. SwapForce and ToggleMagnet keep
 * effector and particles in step, and both rely on OnFirstFrame having picked
 * CurrentParticleSystem.
 */
#include "gameplay/props/MagnetBehaviour.h"

#include "engine/scene/GameObject.h"

namespace {
// Looks at the first child only; a second layer of the effect placed anywhere else is neither
// sized nor switched.
engine::ParticleSystem* ChildSystem(engine::ParticleSystem& system) {
  engine::GameObject* child = system.Object().GetChild(0);
  return child ? child->GetComponent<engine::ParticleSystem>() : nullptr;
}
}  // namespace

void MagnetBehaviour::OnFirstFrame() {
  if (!circlePathCreator) circlePathCreator = Object().GetComponentInChildren<CirclePathCreator>();
  SetForce();
  CurrentParticleSystem = MatchingLook();
  SetSize();
  // Only the off case is enforced; with toggleOnAwake true the effector object stays as the scene
  // set it.
  if (!toggleOnAwake)
    if (engine::PointEffector2D* effector = PointEffector.Get()) effector->Object().SetActive(false);
  TurnParticles(toggleOnAwake, CurrentParticleSystem.Get());
}

engine::ParticleSystem* MagnetBehaviour::MatchingLook() const {
  return isPulling ? PullingParticlePrefab.Get() : PushingParticlePrefab.Get();
}

bool MagnetBehaviour::IsOn() const {
  const engine::PointEffector2D* effector = PointEffector.Get();
  return effector && effector->Object().ActiveSelf();
}

void MagnetBehaviour::SetForce() {
  // A negative magnitude attracts: force 100 becomes -100 while pulling.
  if (engine::PointEffector2D* effector = PointEffector.Get())
    effector->forceMagnitude = isPulling ? -force : force;
}

void MagnetBehaviour::SetSize() {
  engine::ParticleSystem* current = CurrentParticleSystem.Get();
  const CirclePathCreator* area = circlePathCreator.Get();
  if (!current || !area) return;
  // The effect and its child layer get the same shape. Pulling particles start out at the radius,
  // pushing ones at the centre, and the radius also serves as lifetime, so radius 5 means 5
  // seconds.
  for (engine::ParticleSystem* system : {current, ChildSystem(*current)}) {
    if (!system) continue;
    system->startLifetime = area->radius;
    system->shapeArc = area->arcAngle;
    system->shapeRadius = isPulling ? area->radius : 0.0f;
  }
  current->GetTransform().Rotate(-area->arcAngle / 2.0f);
}

void MagnetBehaviour::TurnParticles(bool turnOn, engine::ParticleSystem* particles) {
  if (!particles) return;
  for (engine::ParticleSystem* system : {particles, ChildSystem(*particles)})
    if (system) system->emissionEnabled = turnOn;
}

void MagnetBehaviour::ToggleMagnet() {
  engine::PointEffector2D* effector = PointEffector.Get();
  if (!effector) return;
  const bool on = !effector->Object().ActiveSelf();
  effector->Object().SetActive(on);
  TurnParticles(on, CurrentParticleSystem.Get());
}

void MagnetBehaviour::SwapForce() {
  // A magnet that is off ignores the swap and keeps its direction.
  if (!IsOn()) return;
  isPulling = !isPulling;
  SetForce();
  // The old system has to stop before CurrentParticleSystem is replaced, or it would go on
  // emitting with nothing left to switch it off.
  TurnParticles(false, CurrentParticleSystem.Get());
  CurrentParticleSystem = MatchingLook();
  SetSize();
  TurnParticles(true, CurrentParticleSystem.Get());
}

// Picks and sizes the look for isPulling but leaves force and emission alone.
void MagnetBehaviour::SetParticles() {
  CurrentParticleSystem = MatchingLook();
  SetSize();
}
