#pragma once

#include <cstdint>
#include <functional>
#include <string>

struct SDL_Color;
struct SDL_Rect;
struct SDL_Renderer;
struct SDL_Window;

namespace engine {

class Scene;

// The one SDL renderer, a window's or (headless) a software surface's, and the ordered draw passes that
// paint a frame: the world first, canvases above it, the overlay last.
class Graphics {
 public:
  static constexpr int CANVAS_WIDTH = 1080;  // the portrait reference canvas
  static constexpr int CANVAS_HEIGHT = 1920;
  static constexpr int PASS_WORLD = 0;
  static constexpr int PASS_UI = 100;

  // Opens a resizable window, or with `headless` an off-screen surface of the given size.
  static bool Init(bool headless, int width, int height, const char* title);
  static void Shutdown();
  static bool IsOpen() { return Renderer() != nullptr; }
  // Changes whenever the renderer is made or destroyed; caches of textures compare it, since a
  // renderer's textures die with it.
  static std::uint32_t Generation();

  static SDL_Renderer* Renderer();
  static SDL_Window* Window();
  static int Width();  // output size in pixels
  static int Height();
  // The screen the game draws into: the whole output, whatever its shape (the interface and the cameras
  // adapt to it). Without a renderer it is the size a test or tool set, else the 1080x1920 canvas.
  static SDL_Rect Viewport();
  static void SetScreenSizeOverride(int width, int height);
  static void OnResized();

  using Pass = std::function<void(Scene&, SDL_Renderer*)>;
  static void AddPass(int order, const std::string& name, Pass pass);
  static void RemovePass(const std::string& name);
  static void SetClearColor(SDL_Color color);
  // Clears and runs every pass in order; the caller presents or captures.
  static void RenderFrame(Scene& scene);
  static void Present();
  static bool SavePng(const std::string& path);
};

}  // namespace engine
