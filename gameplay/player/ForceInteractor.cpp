/*
 * Gives the force mode one body to work on, the object's own unless another was assigned, and
 * keeps its settings between grab and throw. SaveDefaultData has to run before ResumeDefaultData,
 * which otherwise applies whatever defaultBodyData held before.
 */
#include "gameplay/player/ForceInteractor.h"

namespace ForceMode {

void ForceInteractor::OnCreate() {
  if (!targetBody.Get()) targetBody = GetComponent<engine::Rigidbody2D>();
}

engine::Vec2 ForceInteractor::Position() const {
  const engine::Rigidbody2D* body = targetBody.Get();
  return body ? body->Position() : GetTransform().Position().XY();
}

void ForceInteractor::SaveDefaultData() {
  if (const engine::Rigidbody2D* body = targetBody.Get()) defaultBodyData = RigidBody2DData(*body);
}

void ForceInteractor::ResumeDefaultData() {
  if (engine::Rigidbody2D* body = targetBody.Get()) defaultBodyData.ApplyData(*body);
}

}  // namespace ForceMode
