#pragma once

#include <vector>

#include "engine/physics/PolygonCollider2D.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Math.h"

// Runs an emitter round its polygon's outline, one corner to the next, each segment in the same time
// whatever its length.
class EmmiterFollower : public engine::Component {
 public:
  engine::Ref<engine::PolygonCollider2D> Collider;
  std::vector<engine::Vec2> EmmiterPath;
  engine::ObjectRef Emmiter;
  float EmmiterSpeed = 1.0f;
  engine::Vec2 previousPoint;
  engine::Vec2 nextPoint;
  bool isMoving = false;

  void OnCreate() override;
  void PhysicsTick() override;

  void SetStartingValues();

 private:
  engine::Routine MoveToPoint(engine::Vec2 destination);
  bool HasPath() const { return EmmiterPath.size() >= 2; }
};
