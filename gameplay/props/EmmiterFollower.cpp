/*
 * Moves an emitter along the corners of the polygon's first path, in a loop. PhysicsTick picks the
 * corner after the last one reached and starts a routine; isMoving holds off further picks until
 * that routine ends. The corners are copied once at creation, so later changes to the polygon are
 * not followed.
 */
#include "gameplay/props/EmmiterFollower.h"

#include <algorithm>

#include "engine/platform/Log.h"
#include "engine/platform/Time.h"
#include "engine/scene/GameObject.h"

void EmmiterFollower::OnCreate() {
  Collider = GetComponent<engine::PolygonCollider2D>();
  if (const engine::PolygonCollider2D* polygon = Collider.Get(); polygon && polygon->PathCount() > 0)
    EmmiterPath = polygon->Path(0);
  if (!HasPath()) {
    engine::Log::Error("emitter path on \"" + Object().Name() + "\" needs a polygon of at least two points");
    return;
  }
  SetStartingValues();
}

void EmmiterFollower::SetStartingValues() {
  if (!HasPath()) return;
  // The point's local coordinates taken as a world position; the first step puts it right.
  if (engine::GameObject* emitter = Emmiter.Get())
    emitter->GetTransform().SetPosition({EmmiterPath[0], 0.0f});
  previousPoint = EmmiterPath[0];
  nextPoint = EmmiterPath[1];
}

void EmmiterFollower::PhysicsTick() {
  if (isMoving || !HasPath()) return;
  // Exact comparison works because previousPoint is copied from the path, never calculated. If two
  // corners are equal, the first is found.
  const auto found = std::find(EmmiterPath.begin(), EmmiterPath.end(), previousPoint);
  // Not on the path at all: start again from the first point.
  const std::size_t index = found == EmmiterPath.end()
                                ? EmmiterPath.size() - 1
                                : static_cast<std::size_t>(found - EmmiterPath.begin());
  // The modulo leads from the last corner back to the first: with 4 corners, index 3 gives 0.
  nextPoint = EmmiterPath[(index + 1) % EmmiterPath.size()];
  StartRoutine(MoveToPoint(nextPoint));
}

engine::Routine EmmiterFollower::MoveToPoint(engine::Vec2 destination) {
  // Covers a second routine started before the first has raised the flag.
  if (isMoving) co_return;
  isMoving = true;
  float t = 0.0f;
  // Here t is the share of the segment covered, not a distance: at speed 1 and a fixed step of
  // 0.02 each pass adds 0.02, however long the segment is.
  while (t <= 1.0f) {
    if (engine::GameObject* emitter = Emmiter.Get()) {
      const engine::Vec3 local = emitter->GetTransform().LocalPosition();
      const engine::Vec2 at = previousPoint + (destination - previousPoint) * std::clamp(t, 0.0f, 1.0f);
      // Corners have no depth, so the emitter's own local z is kept.
      emitter->GetTransform().SetLocalPosition({at, local.z});
    }
    t += engine::Time::FixedDeltaTime() * EmmiterSpeed;
    co_await engine::NextFrame{};
  }
  isMoving = false;
  // The last pass may stop just short of the corner. The next segment begins at t 0 from this
  // exact point, so the gap does not build up.
  previousPoint = destination;
}
