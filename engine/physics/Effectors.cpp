/*
 * Applies steady pushes to bodies inside an object's trigger colliders. Apply walks the triggers,
 * CollectBodies gathers the dynamic bodies overlapping each one, and the subclass's ForceOn gives
 * the force for each body. The world is known only after OnActivate, which also registers the
 * effector there.
 */
#include "engine/physics/Effectors.h"

#include <algorithm>

#include "engine/physics/B2Util.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

class OverlapCollector : public b2QueryCallback {
 public:
  OverlapCollector(b2Fixture* self, LayerMask mask, std::vector<Rigidbody2D*>& out)
      : self_(self), mask_(mask), out_(out) {}

  bool ReportFixture(b2Fixture* fixture) override {
    b2Body* body = fixture->GetBody();
    // Returning true keeps the query going, so this skips the fixture without ending the search.
    if (body->GetType() != b2_dynamicBody || body == self_->GetBody()) return true;
    auto* owner = reinterpret_cast<Rigidbody2D*>(body->GetUserData().pointer);
    auto* tag = reinterpret_cast<detail::FixtureTag*>(fixture->GetUserData().pointer);
    if (!owner || !tag || (mask_ & LayerBit(tag->layer)) == 0) return true;
    // A body with several fixtures, or one touching several pieces of the trigger, is listed once
    // and so pushed once.
    if (std::find(out_.begin(), out_.end(), owner) != out_.end()) return true;
    // The query matches bounding boxes only; this tests the real shapes, child by child for shapes
    // such as chains.
    for (int a = 0; a < self_->GetShape()->GetChildCount(); ++a)
      for (int b = 0; b < fixture->GetShape()->GetChildCount(); ++b)
        if (b2TestOverlap(self_->GetShape(), a, fixture->GetShape(), b, self_->GetBody()->GetTransform(),
                          body->GetTransform())) {
          out_.push_back(owner);
          return true;
        }
    return true;
  }

 private:
  b2Fixture* self_;
  LayerMask mask_;
  std::vector<Rigidbody2D*>& out_;
};

}  // namespace

void Effector2D::OnActivate() {
  world_ = &PhysicsWorld::Of(GetScene());
  world_->AddEffector(this);
}

void Effector2D::OnDeactivate() {
  if (world_) world_->RemoveEffector(this);
}

void Effector2D::OnRemoved() {
  OnDeactivate();
}

void Effector2D::CollectBodies(const Collider2D& trigger, std::vector<Rigidbody2D*>& out) const {
  for (b2Fixture* fixture : trigger.fixtures_) {
    OverlapCollector collector(fixture, colliderMask, out);
    for (int child = 0; child < fixture->GetShape()->GetChildCount(); ++child)
      world_->B2().QueryAABB(&collector, fixture->GetAABB(child));
  }
}

void Effector2D::Apply() {
  std::vector<Rigidbody2D*> bodies;
  for (Collider2D* collider : Object().GetComponents<Collider2D>()) {
    if (!collider->IsTrigger() || !collider->HasShapes()) continue;
    // The list is per trigger, so a body inside two triggers of this object is pushed for each.
    bodies.clear();
    CollectBodies(*collider, bodies);
    const Vec2 source = GetTransform().TransformPoint(Vec3(collider->Offset())).XY();
    for (Rigidbody2D* body : bodies) {
      Vec2 force = ForceOn(*body, source);
      if (force.IsFinite() && force.SqrLength() > 0.0f) body->AddForce(force);
    }
  }
}

Vec2 PointEffector2D::ForceOn(const Rigidbody2D& body, Vec2 source) const {
  Vec2 away = body.WorldCenterOfMass() - source;
  const float d = away.Length() * distanceScale;
  // At the centre there is no direction to push in.
  if (away.Length() < 1e-5f) return {};
  float scale = 1.0f;
  // With magnitude 10, distance 2 and distanceScale 1, the force is 10 when constant, 5 when
  // inverse linear and 2.5 when inverse squared. The lower bounds keep the division finite near
  // the centre.
  if (forceMode == EffectorForceMode2D::InverseLinear) scale = 1.0f / std::max(d, 1e-3f);
  if (forceMode == EffectorForceMode2D::InverseSquared) scale = 1.0f / std::max(d * d, 1e-6f);
  return away.Normalized() * (forceMagnitude * scale);
}

Vec2 AreaEffector2D::ForceOn(const Rigidbody2D& /*body*/, Vec2 /*source*/) const {
  float angle = forceAngle;
  // With forceAngle 90 on an object turned by 30 degrees, the push points along 120 degrees.
  if (!useGlobalAngle) angle += GetTransform().EulerAngles().z;
  return Vec2{std::cos(angle * DEG2RAD), std::sin(angle * DEG2RAD)} * forceMagnitude;
}

}  // namespace engine
