/*
 * Creates a distance joint on the parent's object and connects the other body to it. The anchor is
 * the point of the parent's shapes nearest the given collider, and the length comes from the
 * distance between the two bodies, scaled and capped. The caller gets the joint back and has to
 * keep it if it wants to release the body later.
 */
#include "gameplay/props/JointsAttacher.h"

#include <algorithm>

#include "engine/physics/Collider2D.h"
#include "engine/physics/Joint2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/GameObject.h"

JointsAttacher::JointsAttacher(float maxDistance, float scale, engine::Rigidbody2D* parent)
    : maxJointDistance(maxDistance), distanceScale(scale), parentBody(parent) {}

namespace {
// The point of the parent's shapes nearest the collider; the parent's position when nothing answers.
engine::Vec2 ClosestPoint(const engine::Rigidbody2D& parent, const engine::Collider2D& collider) {
  const engine::PhysicsWorld& world = engine::PhysicsWorld::Of(parent.GetScene());
  engine::ColliderDistance2D best;
  for (const engine::Collider2D* own : parent.AttachedColliders()) {
    const engine::ColliderDistance2D d = world.Distance(*own, collider);
    // Invalid answers are passed over, and on a tie the earlier shape stays.
    if (d.isValid && (!best.isValid || d.distance < best.distance)) best = d;
  }
  return best.isValid ? best.pointA : parent.Position();
}
}  // namespace

engine::DistanceJoint2D* JointsAttacher::AttachBody(engine::Rigidbody2D& body,
                                                    const engine::Collider2D& collider, engine::Vec2 offset) {
  engine::Rigidbody2D* parent = parentBody.Get();
  if (!parent) return nullptr;
  auto* joint = parent->Object().AddComponent<engine::DistanceJoint2D>();
  const float between = engine::Distance(parent->Position(), body.Position());
  const engine::Vec2 point = ClosestPoint(*parent, collider);
  joint->SetConnectedBody(&body);
  // Turned off so that the joint keeps the length set below.
  joint->SetAutoConfigureDistance(false);
  // The nearest point is in world space and the anchor in the parent's own, hence the conversion;
  // `offset` is added in the parent's space.
  joint->SetAnchor(offset + parent->GetTransform().InverseTransformPoint({point, 0.0f}).XY());
  // With scale 1.25 and a cap of 0.5, bodies 0.3 apart get 0.375, and bodies 1 apart get 0.5.
  joint->SetDistance(std::min(between * distanceScale, maxJointDistance));
  return joint;
}
