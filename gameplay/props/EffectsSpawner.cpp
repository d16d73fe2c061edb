/*
 * Spawns an effect at a chosen point, or at its own object if none is set, after clamping the
 * position to the camera's view less a margin. With no camera in the scene the point is used as it
 * is.
 */
#include "gameplay/props/EffectsSpawner.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "gameplay/props/PropEffects.h"

namespace {

// Lower bound first, upper bound last: when the range is inverted the upper bound wins.
float ClampUpperLast(float value, float low, float high) {
  return std::min(std::max(value, low), high);
}

}  // namespace

void EffectsSpawner::SpawnEffect() {
  PropEffects::Spawn(effectPrefab, PositionInRange());
}

engine::Vec3 EffectsSpawner::PositionInRange() const {
  const engine::GameObject* point = spawnPosition.Get();
  engine::Vec3 p = point ? point->GetTransform().Position() : GetTransform().Position();
  const auto* view = GetScene().FindObjectOfType<engine::Camera>();
  if (!view) return p;
  const float h = view->orthographicSize;
  const float w = h * view->Aspect();
  const engine::Vec3 c = view->GetTransform().Position();
  // With the camera at the origin, size 5 and aspect 2, the half width is 10, so x is held to -7.5
  // to 7.5 and y to -3 to 3.
  p.x = ClampUpperLast(p.x, c.x - w + EDGE_MARGIN_X, c.x + w - EDGE_MARGIN_X);
  p.y = ClampUpperLast(p.y, c.y - h + EDGE_MARGIN_Y, c.y + h - EDGE_MARGIN_Y);
  return p;
}
