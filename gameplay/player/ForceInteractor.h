#pragma once

#include "engine/data/Event.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Math.h"
#include "gameplay/player/RigidBody2DData.h"

namespace ForceMode {

// Marks a body the force mode may grab, and tells the template when it is grabbed and let go.
class ForceInteractor : public engine::Component {
 public:
  engine::Ref<engine::Rigidbody2D> targetBody;
  engine::Vec2 offset;
  bool overrideDefaultForce = false;
  float throwForce = 100.0f;
  engine::Event<> onForceInfluence;
  engine::Event<> onForceReleased;
  RigidBody2DData defaultBodyData;

  void OnCreate() override;

  engine::Rigidbody2D* TargetBody() const { return targetBody.Get(); }
  void SetTargetBody(engine::Rigidbody2D* body) { targetBody = body; }
  engine::Vec2 Offset() const { return offset; }
  bool OverrideDefaultForce() const { return overrideDefaultForce; }
  float ThrowForce() const { return throwForce; }
  engine::Vec2 Position() const;

  void SaveDefaultData();
  void ResumeDefaultData();
};

}  // namespace ForceMode
