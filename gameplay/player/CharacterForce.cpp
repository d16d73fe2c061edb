/*
 * Grabs a body with a raycast on one aim release, pulls it to a hold point on each physics tick,
 * and throws it on the release of a later aim. The target handle carries the body between the aim
 * callbacks and PhysicsTick, and Target() empties it once the body is gone. The body's settings
 * are saved at the grab and put back at the throw.
 */
#include "gameplay/player/CharacterForce.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/Time.h"
#include "engine/scene/GameObject.h"
#include "gameplay/enemies/Ragdoll2D.h"

namespace ForceMode {

using engine::Vec2;
using engine::Vec3;

void CharacterForce::OnAimBegin(Vec3 point) {
  // Fixed for the whole aim: if the held body vanishes before the release, that release neither
  // throws nor grabs something else.
  interactingWithTarget = Target() != nullptr;
  TurnAimPoint(point);
}

void CharacterForce::OnAimUpdate(Vec3 point) {
  TurnAimPoint(point);
}

void CharacterForce::OnAimEnd(Vec3 point) {
  if (AimVector::IsNearZero(point)) return;
  const Vec2 direction = point.XY().Normalized();
  if (!Target()) {
    if (!interactingWithTarget) Grab(direction);
    return;
  }
  // The aim that grabbed the body ends here; only the next one throws.
  if (interactingWithTarget) Throw(direction);
}

ForceInteractor* CharacterForce::Target() {
  ForceInteractor* held = target.Get();
  // An object already marked for destruction counts as gone, even though its handle still
  // resolves.
  if (held && !held->Object().IsDestroying() && held->TargetBody()) return held;
  target.Reset();
  return nullptr;
}

void CharacterForce::TurnAimPoint(Vec3 point) {
  engine::GameObject* from = aimPoint.Get();
  if (!from || AimVector::IsNearZero(point)) return;
  const float angle = std::atan2(point.y, point.x) * engine::RAD2DEG;
  engine::Transform& turned = from->GetTransform();
  // A negative x scale mirrors the part, so half a turn is taken off: an aim straight left is 180
  // degrees, which becomes 0, and the mirrored x axis already points left.
  turned.SetEulerAngles({0.0f, 0.0f, turned.LossyScale().x > 0.0f ? angle : angle - 180.0f});
}

void CharacterForce::Grab(Vec2 direction) {
  const engine::RaycastHit2D hit =
      engine::PhysicsWorld::Of(GetScene()).Raycast(RayOrigin(), direction, RAY_LENGTH, {interactableLayer});
  if (!hit || !hit.collider->AttachedRigidbody()) return;
  ForceInteractor* found = hit.collider->Object().GetComponentInParent<ForceInteractor>();
  if (!found || !found->TargetBody()) return;
  target = found;
  // Saved before onForceInfluence is raised, so changes its listeners make to the body stay out of
  // the saved data.
  found->SaveDefaultData();
  found->TargetBody()->SetVelocity({0.0f, 0.0f});
  found->onForceInfluence.Raise();
}

void CharacterForce::Throw(Vec2 direction) {
  // Needs a held body; OnAimEnd has checked Target() just before the call.
  ForceInteractor& held = *Target();
  engine::Rigidbody2D& body = *held.TargetBody();
  held.ResumeDefaultData();
  // Clears the speed gained from the pull, so the throw starts from rest in its own direction.
  body.SetVelocity({0.0f, 0.0f});
  const float force = held.OverrideDefaultForce() ? held.ThrowForce() : throwForce;
  const float step = engine::Time::FixedDeltaTime();
  Ragdoll2D* ragdoll = held.GetComponent<Ragdoll2D>();
  // An active ragdoll is pushed as a whole by its total mass, a plain body by its own. Multiplying
  // by mass makes light and heavy bodies accelerate alike.
  if (ragdoll && ragdoll->RagdollEnabled())
    ragdoll->AddForce(direction * force * ragdoll->TotalMass() * step, engine::ForceMode2D::Force);
  else
    body.AddForceAtPosition(direction * force * body.Mass() * step, held.Position() + held.Offset(),
                            engine::ForceMode2D::Force);
  // Let go before the event, so a listener asking Target() finds nothing held.
  target.Reset();
  held.onForceReleased.Raise();
}

void CharacterForce::PhysicsTick() {
  ForceInteractor* held = Target();
  if (!held) return;
  Pull(*held, *held->TargetBody());
}

void CharacterForce::Pull(ForceInteractor& held, engine::Rigidbody2D& body) {
  const Vec2 toHold = HoldPoint() - held.Position();
  const float distance = toHold.Length();
  // Settled on the hold point: nothing to pull along.
  if (distance < AimVector::MIN_LENGTH) {
    body.SetVelocity({0.0f, 0.0f});
    return;
  }
  // Within one unit of the hold point both the force and the speed cap shrink with distance, so
  // the body slows as it arrives. With a cap of 20, it may move at 5 when 0.25 away and at 20 from
  // one unit outwards.
  const float fade = std::clamp(distance, 0.0f, 1.0f);
  const Vec2 direction = toHold * (1.0f / distance);
  body.AddForce(direction * body.Mass() * pullForce * engine::Time::FixedDeltaTime() * fade,
                engine::ForceMode2D::Force);
  const float cap = fade * maxPullingMagnitude;
  const Vec2 velocity = body.Velocity();
  // Only the length is cut; the direction of travel is kept.
  if (velocity.Length() > cap) body.SetVelocity(velocity.Normalized() * cap);
}

Vec2 CharacterForce::HoldPoint() const {
  const engine::GameObject* hold = aimTarget.Get();
  const Vec2 base = hold ? hold->GetTransform().Position().XY() : GetTransform().Position().XY();
  const ForceInteractor* held = target.Get();
  return base + (held ? held->Offset() : Vec2{});
}

Vec2 CharacterForce::RayOrigin() const {
  const engine::GameObject* from = aimPoint.Get();
  return (from ? from->GetTransform() : GetTransform()).Position().XY();
}

}  // namespace ForceMode
