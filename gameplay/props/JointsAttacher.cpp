#include "gameplay/props/JointsAttacher.h"

#include <algorithm>

#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/GameObject.h"

engine::DistanceJoint2D* JointsAttacher::AttachBody(engine::Rigidbody2D& body,
                                                    const engine::Collider2D& collider, engine::Vec2 offset) {
  engine::Rigidbody2D* parent = parentBody.Get();
  if (!parent) return nullptr;
  const float d = engine::Distance(parent->Position(), body.Position());
  const engine::Vec2 closest = ClosestPointTo(*parent, collider);
  auto* joint = parent->Object().AddComponent<engine::DistanceJoint2D>();
  joint->SetAutoConfigureDistance(false);
  joint->SetDistance(std::min(d * distanceScale, maxJointDistance));
  joint->SetAnchor(offset + parent->GetTransform().InverseTransformPoint(engine::Vec3(closest)).XY());
  joint->SetConnectedBody(&body);
  return joint;
}

engine::Vec2 JointsAttacher::ClosestPointTo(const engine::Rigidbody2D& parent,
                                            const engine::Collider2D& collider) const {
  const engine::PhysicsWorld& world = engine::PhysicsWorld::Of(parent.GetScene());
  engine::Vec2 best = parent.Position();
  float bestDistance = 0.0f;
  bool found = false;
  for (const engine::Collider2D* own : parent.AttachedColliders()) {
    const engine::ColliderDistance2D gap = world.Distance(*own, collider);
    if (!gap.isValid || (found && gap.distance >= bestDistance)) continue;
    best = gap.pointA;
    bestDistance = gap.distance;
    found = true;
  }
  return best;
}
