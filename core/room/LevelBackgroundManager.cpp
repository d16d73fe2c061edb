/*
 * Puts a world's picture on this object's sprite renderer and scales the object to fill the
 * camera's view. The renderer found while setting the background is remembered so that
 * deactivation can clear its sprite; after that, the background must be set again to show a
 * picture.
 */
#include "core/room/LevelBackgroundManager.h"

#include <algorithm>

#include "engine/platform/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"

void LevelBackgroundManager::SetBackground(int worldId) {
  auto* renderer = GetComponent<engine::SpriteRenderer>();
  backgroundRenderer = renderer;
  if (!renderer) {
    engine::Log::Error("the background \"" + Object().Name() + "\" has no sprite renderer");
    return;
  }
  const WorldsVisuals* looks = worldsVisuals.Get();
  if (!looks) {
    engine::Log::Error("the background \"" + Object().Name() + "\" has no world looks");
    return;
  }
  const WorldVisuals* visuals = looks->GetVisuals(worldId);
  if (!visuals) return;
  renderer->sprite = visuals->WorldBackground;
  // The sprite name has to be assigned before this check, which asks whether that name leads to a
  // look.
  if (!renderer->GetLook()) {
    engine::Log::Error("world background \"" + visuals->WorldBackground + "\" not found");
    return;
  }
  CoverCamera(*renderer);
}

void LevelBackgroundManager::CoverCamera(const engine::SpriteRenderer& renderer) {
  const engine::Camera* camera = engine::Camera::Main();
  const engine::Vec2 size = renderer.DrawnSize();
  // Without a camera or a positive picture size there is no ratio to compute, so the current scale
  // stays.
  if (!camera || size.x <= 0.0f || size.y <= 0.0f) return;
  const float s = camera->orthographicSize;
  // The orthographic size is half the view's height. With size 5, aspect 2 and a 10 by 8 picture,
  // the ratios are 20/10 = 2 and 10/8 = 1.25; scale 2 fills the width and overflows the height.
  const float scale = std::max(2.0f * s * camera->Aspect() / size.x, 2.0f * s / size.y);
  GetTransform().SetLocalScale({scale, scale, scale});
}

void LevelBackgroundManager::OnDeactivate() {
  // The picture is let go with the background; the look table keeps it for the next level.
  if (engine::SpriteRenderer* renderer = backgroundRenderer.Get()) renderer->sprite.clear();
}
