#pragma once

#include <cmath>

#include "engine/render/Camera.h"
#include "engine/scene/Math.h"

// The play area a shot may leave: half the camera's height across and that over the aspect up and down,
// measured from the world origin, so it reaches past the screen on a portrait view.
inline bool IsOutsideShotBounds(const engine::Camera* camera, engine::Vec3 position) {
  if (!camera) return false;
  const float size = camera->orthographicSize;
  if (std::fabs(position.x) > size) return true;
  const float aspect = camera->Aspect();
  return aspect > 0.0f && std::fabs(position.y) > size / aspect;
}
