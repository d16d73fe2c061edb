#pragma once

#include <cstdint>
#include <functional>
#include <string>

union SDL_Event;

namespace engine {

// The desktop window, or for headless runs SDL's dummy drivers and an off-screen target: starts SDL,
// hands its events on (pointer and back key to input, resizes, focus, quit) and shows each frame.
// The renderer, input and scene sit above this folder, so the engine's root connects them (Hooks).
class Window {
 public:
  struct Hooks {
    std::function<bool(bool headless, int width, int height, const char* title)> openTarget;
    std::function<void()> closeTarget;
    std::function<void()> present;
    std::function<void()> resized;
    std::function<void(bool focused)> focus;
    // Every event but quit; input maps the pointer over the viewport.
    std::function<void(const SDL_Event&)> event;
  };

  explicit Window(Hooks hooks);
  // Closes the target, then SDL.
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // SDL's events and timer; headless runs use its dummy video and audio drivers. False (logged) when
  // SDL cannot start.
  bool Start(bool headless);
  // The window (portrait, resizable) or the headless target; false when it cannot be made.
  bool Open(int width, int height, const std::string& title);
  // Hands on what happened since the last call; false once the player closed the window.
  bool PumpEvents();
  void Present();

  // Milliseconds since SDL started, and a pause, for pacing windowed frames.
  static std::uint64_t Ticks();
  static void Sleep(std::uint32_t ms);

 private:
  Hooks hooks_;
  bool headless_ = false;
};

}  // namespace engine
