/*
 * Places the pin sprite at the hinge's anchor once, then resets its rotation each frame.
 */
#include "gameplay/props/HingeJointSpriteUpdate.h"

#include "engine/physics/Joint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/GameObject.h"

void HingeJointSpriteUpdate::OnCreate() {
  engine::GameObject* pin = jointSprite.Get();
  const auto* hinge = GetComponent<engine::HingeJoint2D>();
  if (!pin || !hinge) return;
  pin->GetTransform().SetPosition(GetTransform().TransformPoint(engine::Vec3(hinge->anchor)));
}

void HingeJointSpriteUpdate::LateTick() {
  // Sets the rotation outright in the late tick, so a turn picked up earlier in the frame is
  // undone.
  if (engine::GameObject* pin = jointSprite.Get()) pin->GetTransform().SetRotation(engine::Quat::Identity());
}
