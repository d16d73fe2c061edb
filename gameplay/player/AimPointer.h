#pragma once

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/Math.h"

// The finger in the world: the camera's screen-to-world conversion of the pointer, z dropped.
inline engine::Vec2 FingerWorldPosition(const engine::Camera* camera) {
  if (!camera) return engine::Input::PointerWorldPosition();
  return camera->ScreenToWorld(engine::Vec3(engine::Input::PointerPosition(), 0.0f)).XY();
}
