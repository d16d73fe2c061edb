#pragma once

#include <memory>

#include "engine/render/RenderTexture.h"
#include "engine/scene/Component.h"
#include "engine/scene/Math.h"

namespace engine {

// Orthographic view along -z (cameras sit at z -10). Screen positions are canvas pixels (1080x1920,
// origin top left), as the pointer's are; viewport positions run 0..1 from the bottom left.
class Camera : public Component {
 public:
  float orthographicSize = 5.0f;  // half the visible height in world units
  Color backgroundColor{0.19f, 0.30f, 0.47f, 1.0f};
  // Set: this camera draws into the texture instead of the screen, and is never the main one.
  std::shared_ptr<RenderTexture> targetTexture;

  // The first active camera drawing to the screen, in hierarchy order; null without one.
  static Camera* Main();

  float Aspect() const;     // width / height of what it draws into
  Vec2 ScreenSize() const;  // the canvas, or the target texture's pixels
  float HalfHeight() const;
  float HalfWidth() const { return HalfHeight() * Aspect(); }

  // screen.z (and the result's z) is the distance in front of the camera.
  Vec3 ScreenToWorld(Vec3 screen) const;
  Vec3 WorldToScreen(Vec3 world) const;
  Vec3 ViewportToWorld(Vec3 viewport) const;
  Vec3 WorldToViewport(Vec3 world) const;

  void OnCreate() override;
};

}  // namespace engine
