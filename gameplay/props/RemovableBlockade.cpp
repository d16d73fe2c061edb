/*
 * Hides a blockade by disabling its collider and moving its visual to a fixed local place, then
 * restores both, on request or after a delay. OnCreate has to run first, because it finds the
 * collider and records where the visual returns to.
 */
#include "gameplay/props/RemovableBlockade.h"

#include "engine/scene/GameObject.h"

namespace {
engine::Transform* TransformOf(const engine::ObjectRef& ref) {
  engine::GameObject* object = ref.Get();
  return object ? &object->GetTransform() : nullptr;
}
}  // namespace

void RemovableBlockade::OnCreate() {
  collider = Object().GetComponent<engine::Collider2D>();
  if (auto* visual = TransformOf(visualBlockadeTransform)) startPosition = visual->LocalPosition().XY();
}

void RemovableBlockade::HideBlockade() {
  if (auto* own = collider.Get()) own->SetEnabled(false);
  if (auto* visual = TransformOf(visualBlockadeTransform)) visual->SetLocalPosition(HIDDEN_PLACE);
  if (canAppearAgain) StartRoutine(AppearLater(timeToAppearAgain));
}

void RemovableBlockade::AppearBlockade() {
  if (auto* own = collider.Get()) own->SetEnabled(true);
  // Only x and y were recorded, so the visual comes back with a local z of 0.
  if (auto* visual = TransformOf(visualBlockadeTransform)) visual->SetLocalPosition({startPosition, 0.0f});
}

engine::Routine RemovableBlockade::AppearLater(float delay) {
  co_await engine::WaitSeconds(delay);
  AppearBlockade();
}
