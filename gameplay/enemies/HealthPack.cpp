/*
 * Moves a thrown object from its spawn point to a body that may still be moving, then destroys it.
 * Initialize fixes the start point and the flight length, and Tick aims again at the target's
 * current position on each step.
 */
#include "gameplay/enemies/HealthPack.h"

#include <algorithm>

#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "gameplay/enemies/Ragdoll2D.h"

void HealthPack::Initialize(Ragdoll2D* ragdoll) {
  target = ragdoll;
  startPos = {GetTransform().Position().x, GetTransform().Position().y};
  initialDistance = ragdoll ? engine::Distance(GetTransform().Position(), TargetPosition()) : 0.0f;
}

// The falling body is its root bone; the ragdoll's own object stays where the character stood.
engine::Vec3 HealthPack::TargetPosition() const {
  const Ragdoll2D* ragdoll = target.Get();
  if (!ragdoll) return GetTransform().Position();
  if (const engine::Rigidbody2D* root = ragdoll->rootBone.Get()) return root->GetTransform().Position();
  return ragdoll->GetTransform().Position();
}

void HealthPack::Tick() {
  // Starting on top of the target gives a length of zero and ends here too, so the division below
  // never sees zero.
  if (!target || currentDist >= initialDistance) {
    GetScene().Destroy(&Object());
    return;
  }
  const engine::Vec3 to = TargetPosition();
  const float t = std::clamp(currentDist / initialDistance, 0.0f, 1.0f);
  GetTransform().SetPosition(
      {startPos.x + (to.x - startPos.x) * t, startPos.y + (to.y - startPos.y) * t, 0.0f});
  const float dt = engine::Time::DeltaTime();
  // Progress counts against the first distance: 30 units at speed 15 take about two seconds,
  // however the body moves.
  currentDist += dt * flightSpeed;
  engine::Vec3 angles = GetTransform().EulerAngles();
  angles.z += rotationSpeed * dt;
  GetTransform().SetEulerAngles(angles);
}
