/*
 * Owns the output target and paints frames on it through an ordered list of passes. Init makes
 * either a window or an off-screen surface, each with a renderer; RenderFrame clears and runs the
 * passes, and Present or SavePng uses the result. All state sits in the current EngineContext,
 * including the generation counter by which texture caches notice that their handles have died.
 */
#include "engine/render/Graphics.h"

#include <SDL_image.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/EngineContext.h"
#include "engine/platform/Log.h"

namespace engine {
namespace {

struct PassEntry {
  int order;
  std::string name;
  Graphics::Pass pass;
};

struct State {
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  SDL_Surface* surface = nullptr;  // headless target
  bool headless = false;
  // Goes up by one on opening and again on closing: 1 for the first renderer, 2 once it is gone, 3
  // for the next. Textures made under 1 therefore match neither later state.
  std::uint32_t generation = 0;
  int width = 0;
  int height = 0;
  SDL_Color clear{24, 26, 33, 255};
  std::vector<PassEntry> passes;
  bool sizeOverride = false;
  int overrideWidth = 0;
  int overrideHeight = 0;
};

State& S() {
  return EngineContext::Current().Table<State>();
}

// Passes draw into other targets, viewports and clip rects; each one starts from, and screenshots read,
// the plain output.
void ResetTarget(SDL_Renderer* renderer) {
  SDL_SetRenderTarget(renderer, nullptr);
  SDL_RenderSetViewport(renderer, nullptr);
  SDL_RenderSetClipRect(renderer, nullptr);
}

}  // namespace

bool Graphics::Init(bool headless, int width, int height, const char* title) {
  State& s = S();
  // A second call while open succeeds but keeps the existing target, size and mode.
  if (s.renderer) return true;
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    Log::Error(std::string("video could not start: ") + SDL_GetError());
    return false;
  }
  s.headless = headless;
  s.width = width;
  s.height = height;
  if (headless) {
    // The software renderer has its fast blend and fill paths for this layout only.
    s.surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (s.surface) s.renderer = SDL_CreateSoftwareRenderer(s.surface);
  } else {
    s.window = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (s.window) {
      s.renderer = SDL_CreateRenderer(s.window, -1, SDL_RENDERER_ACCELERATED);
      // Software drawing is the fallback where no accelerated renderer can be made.
      if (!s.renderer) s.renderer = SDL_CreateRenderer(s.window, -1, SDL_RENDERER_SOFTWARE);
    }
  }
  if (!s.renderer) {
    Log::Error(std::string("renderer could not start: ") + SDL_GetError());
    // Frees a window or surface that was made before the renderer failed.
    Shutdown();
    return false;
  }
  SDL_SetRenderDrawBlendMode(s.renderer, SDL_BLENDMODE_BLEND);
  ++s.generation;
  // With high DPI the output can have more pixels than were asked for: a 540x960 window at scale 2
  // is 1080x1920.
  OnResized();
  return true;
}

void Graphics::Shutdown() {
  State& s = S();
  if (s.renderer) {
    // The renderer goes before the surface or window it draws into. Clearing the pointers
    // afterwards makes a repeated call do nothing and leaves Init free to open again.
    SDL_DestroyRenderer(s.renderer);
    ++s.generation;
  }
  if (s.surface) SDL_FreeSurface(s.surface);
  if (s.window) SDL_DestroyWindow(s.window);
  s.renderer = nullptr;
  s.surface = nullptr;
  s.window = nullptr;
}

std::uint32_t Graphics::Generation() {
  return S().generation;
}

SDL_Renderer* Graphics::Renderer() {
  return S().renderer;
}
SDL_Window* Graphics::Window() {
  return S().window;
}
int Graphics::Width() {
  return S().width;
}
int Graphics::Height() {
  return S().height;
}

void Graphics::OnResized() {
  State& s = S();
  if (s.renderer) SDL_GetRendererOutputSize(s.renderer, &s.width, &s.height);
}

SDL_Rect Graphics::Viewport() {
  const State& s = S();
  // A live renderer's size wins over the override. Each of the three results has sides of at least
  // 1, which Camera::Aspect needs for its division.
  if (s.renderer && s.width > 0 && s.height > 0) return {0, 0, s.width, s.height};
  if (s.sizeOverride) return {0, 0, s.overrideWidth, s.overrideHeight};
  return {0, 0, CANVAS_WIDTH, CANVAS_HEIGHT};
}

void Graphics::SetScreenSizeOverride(int width, int height) {
  State& s = S();
  s.sizeOverride = true;
  s.overrideWidth = std::max(1, width);
  s.overrideHeight = std::max(1, height);
}

void Graphics::AddPass(int order, const std::string& name, Pass pass) {
  // Names are unique, so adding a pass again replaces the old one.
  RemovePass(name);
  auto& passes = S().passes;
  passes.push_back({order, name, std::move(pass)});
  // The stable sort keeps passes of equal order in the sequence they were added; a replaced pass
  // moves behind its equals.
  std::stable_sort(passes.begin(), passes.end(), [](auto& a, auto& b) { return a.order < b.order; });
}

void Graphics::RemovePass(const std::string& name) {
  std::erase_if(S().passes, [&](const PassEntry& p) { return p.name == name; });
}

void Graphics::SetClearColor(SDL_Color color) {
  S().clear = color;
}

void Graphics::RenderFrame(Scene& scene) {
  State& s = S();
  if (!s.renderer) return;
  // The background rectangle is placed relative to the viewport, so none may be set here.
  SDL_RenderSetViewport(s.renderer, nullptr);
  SDL_SetRenderDrawColor(s.renderer, 0, 0, 0, 255);
  SDL_RenderClear(s.renderer);
  SDL_Rect viewport = Viewport();
  SDL_SetRenderDrawColor(s.renderer, s.clear.r, s.clear.g, s.clear.b, s.clear.a);
  // An opaque background is written, not blended over the black.
  if (s.clear.a == 255) SDL_SetRenderDrawBlendMode(s.renderer, SDL_BLENDMODE_NONE);
  SDL_RenderFillRect(s.renderer, &viewport);
  // Passes start with blending on, as Init set it.
  SDL_SetRenderDrawBlendMode(s.renderer, SDL_BLENDMODE_BLEND);
  auto passes = s.passes;  // a pass may add or remove passes
  for (auto& p : passes) {
    p.pass(scene, s.renderer);
    ResetTarget(s.renderer);
  }
}

void Graphics::Present() {
  if (S().renderer && !S().headless) SDL_RenderPresent(S().renderer);
}

bool Graphics::SavePng(const std::string& path) {
  State& s = S();
  if (!s.renderer) return false;
  SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, s.width, s.height, 32, SDL_PIXELFORMAT_RGBA32);
  if (!shot) return false;
  // Reading takes the current viewport, so the whole output is read only with none set.
  ResetTarget(s.renderer);
  // The file is written only if the pixels were read. The format asked for matches the surface's,
  // so the rows go straight into its memory.
  bool ok =
      SDL_RenderReadPixels(s.renderer, nullptr, SDL_PIXELFORMAT_RGBA32, shot->pixels, shot->pitch) == 0 &&
      IMG_SavePNG(shot, path.c_str()) == 0;
  if (!ok) Log::Error("screenshot \"" + path + "\" could not be written: " + SDL_GetError());
  SDL_FreeSurface(shot);
  return ok;
}

}  // namespace engine
