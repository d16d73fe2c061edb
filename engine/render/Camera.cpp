/*
 * Converts points between world, viewport and screen space and finds the main camera. The screen
 * conversions go through the viewport ones, which scale around the camera's position by HalfWidth
 * and HalfHeight. On the screen, pixel positions are counted on the fixed canvas while Aspect
 * follows the real output, so a stretched window changes the visible width but not the pixel
 * range.
 */
#include "engine/render/Camera.h"

#include <algorithm>

#include <SDL_rect.h>

#include "engine/render/Graphics.h"
#include "engine/render/WorldPass.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace engine {

Camera* Camera::Main() {
  Scene* scene = Scene::Current();
  if (!scene) return nullptr;
  for (Camera* c : scene->FindObjectsOfType<Camera>())
    if (!c->targetTexture && c->IsActiveAndEnabled()) return c;
  return nullptr;
}

Vec2 Camera::ScreenSize() const {
  if (targetTexture)
    return {static_cast<float>(targetTexture->Width()), static_cast<float>(targetTexture->Height())};
  // Screen positions are canvas pixels stretched over the whole screen, as the pointer's are.
  return {static_cast<float>(Graphics::CANVAS_WIDTH), static_cast<float>(Graphics::CANVAS_HEIGHT)};
}

float Camera::Aspect() const {
  if (targetTexture) {
    const Vec2 size = ScreenSize();
    return size.x / size.y;
  }
  const SDL_Rect screen = Graphics::Viewport();
  return static_cast<float>(screen.w) / static_cast<float>(screen.h);
}

float Camera::HalfHeight() const {
  // A zero or negative size would divide by zero in every conversion.
  return std::max(orthographicSize, 1e-4f);
}

Vec3 Camera::ViewportToWorld(Vec3 v) const {
  const Vec3 eye = GetTransform().Position();
  // With orthographicSize 5 and the eye at y 2, viewport y 0.75 lies 0.25 * 2 * 5 = 2.5 above the
  // centre, at world y 4.5.
  return {eye.x + (v.x - 0.5f) * 2.0f * HalfWidth(), eye.y + (v.y - 0.5f) * 2.0f * HalfHeight(), eye.z + v.z};
}

Vec3 Camera::WorldToViewport(Vec3 w) const {
  const Vec3 eye = GetTransform().Position();
  return {(w.x - eye.x) / (2.0f * HalfWidth()) + 0.5f, (w.y - eye.y) / (2.0f * HalfHeight()) + 0.5f,
          w.z - eye.z};
}

Vec3 Camera::ScreenToWorld(Vec3 s) const {
  const Vec2 size = ScreenSize();
  // Screen y grows downwards and viewport y upwards: canvas y 480 of 1920 becomes 0.75.
  return ViewportToWorld({s.x / size.x, 1.0f - s.y / size.y, s.z});
}

Vec3 Camera::WorldToScreen(Vec3 w) const {
  const Vec2 size = ScreenSize();
  const Vec3 v = WorldToViewport(w);
  return {v.x * size.x, (1.0f - v.y) * size.y, v.z};
}

void Camera::OnCreate() {
  WorldPass::Install();
}

}  // namespace engine
