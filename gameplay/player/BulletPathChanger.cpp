/*
 * Turns the rotation part by the configured angle and gives shots that part's up axis to leave
 * along.
 */
#include "gameplay/player/BulletPathChanger.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

void BulletPathChanger::ApplyAngle() {
  // The angle is negated because a positive turn about z is counter-clockwise: 90 turns local up
  // from +y to +x.
  if (engine::GameObject* part = rotationPart.Get())
    part->GetTransform().SetLocalRotation(engine::Quat::AxisAngle({0, 0, 1}, -reflectAngle));
}

engine::Vec2 BulletPathChanger::GetReflectionNormal() const {
  const engine::GameObject* part = rotationPart.Get();
  return (part ? part->GetTransform() : GetTransform()).Up().XY();
}
