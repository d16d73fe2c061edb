/*
 * Drives SDL's start, event queue and shutdown, and passes everything above that to the hooks
 * given at construction. Start comes first because it picks the SDL drivers; Open then has a hook
 * make the target, and PumpEvents and Present serve the frames after it. An empty hook is skipped,
 * and without openTarget Open still succeeds.
 */
#include "engine/platform/Window.h"

#include <SDL.h>

#include <cstdlib>

#include "engine/platform/Log.h"

namespace engine {

Window::Window(Hooks hooks) : hooks_(std::move(hooks)) {}

Window::~Window() {
  // The target goes first because SDL_Quit shuts down the video system that its window and
  // renderer need.
  if (hooks_.closeTarget) hooks_.closeTarget();
  SDL_Quit();
}

bool Window::Start(bool headless) {
  headless_ = headless;
  if (headless) {
    // SDL reads these variables when a subsystem starts, so they are set before SDL_Init.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
  }
  if (SDL_Init(SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
    Log::Error(std::string("SDL could not start: ") + SDL_GetError());
    return false;
  }
  return true;
}

bool Window::Open(int width, int height, const std::string& title) {
  if (hooks_.openTarget && !hooks_.openTarget(headless_, width, height, title.c_str())) return false;
  if (!headless_) SDL_DisableScreenSaver();
  return true;
}

bool Window::PumpEvents() {
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    // Events queued behind the quit stay unread.
    if (e.type == SDL_QUIT) return false;
    if (e.type == SDL_WINDOWEVENT) {
      switch (e.window.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
          if (hooks_.resized) hooks_.resized();
          break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
          if (hooks_.focus) hooks_.focus(false);
          break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
          if (hooks_.focus) hooks_.focus(true);
          break;
        default:
          break;
      }
    }
    if (hooks_.event) hooks_.event(e);
  }
  return true;
}

void Window::Present() {
  if (hooks_.present) hooks_.present();
}

std::uint64_t Window::Ticks() {
  return SDL_GetTicks64();
}

void Window::Sleep(std::uint32_t ms) {
  SDL_Delay(ms);
}

}  // namespace engine
