#pragma once

#include <SDL.h>

namespace engine {

class Camera;
class Scene;

// The world's draw pass (Graphics::PASS_WORLD): cameras with a target texture draw into it first, then the
// main camera draws into the viewport. Every active renderer, in sorting order.
class WorldPass {
 public:
  static constexpr const char* NAME = "world";
  static void Install();
  static void Draw(Scene& scene, SDL_Renderer* renderer);
  // One camera into `target` (pixels of the current render target).
  static void DrawCamera(Scene& scene, const Camera& camera, SDL_Renderer* renderer, SDL_Rect target);
};

}  // namespace engine
