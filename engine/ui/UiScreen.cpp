/*
 * Answers where the interface screen lies and how large it is, from the renderer's viewport or
 * from a size override kept in the engine context. The other queries go through Area, so an
 * override changes size, safe area and pointer mapping together.
 */
#include "engine/ui/UiScreen.h"

#include <algorithm>

#include <SDL.h>

#include "engine/EngineContext.h"
#include "engine/platform/RunConfig.h"
#include "engine/render/Graphics.h"

namespace engine {
namespace {
struct Override {
  bool set = false;
  int width = 0, height = 0;
};
Override& Over() {
  return EngineContext::Current().Table<Override>();
}
}  // namespace

void UiScreen::Area(int& x, int& y, int& width, int& height) {
  if (Over().set) {
    x = y = 0;
    width = Over().width;
    height = Over().height;
    return;
  }
  const SDL_Rect v = Graphics::Viewport();
  x = v.x, y = v.y, width = v.w, height = v.h;
}

int UiScreen::Width() {
  int x, y, w, h;
  Area(x, y, w, h);
  return w;
}

int UiScreen::Height() {
  int x, y, w, h;
  Area(x, y, w, h);
  return h;
}

UiRect UiScreen::SafeArea() {
  const float w = static_cast<float>(Width()), h = static_cast<float>(Height());
  // Clamped to the screen height, so an inset larger than the screen gives an empty safe area, not
  // a negative one.
  const float top = std::clamp(RunConfig::GetFloat(SAFE_TOP_KEY, 0.0f), 0.0f, h);
  return {0.0f, 0.0f, w, h - top};
}

Vec2 UiScreen::PointerToOutput(Vec2 p) {
  int x, y, w, h;
  Area(x, y, w, h);
  // With an area 540 wide at x 100, canvas x 540 becomes 100 + 540 * 540 / 1080 = 370.
  return {static_cast<float>(x) + p.x * static_cast<float>(w) / Graphics::CANVAS_WIDTH,
          static_cast<float>(y) + p.y * static_cast<float>(h) / Graphics::CANVAS_HEIGHT};
}

void UiScreen::SetSizeOverride(int width, int height) {
  Over() = {true, std::max(1, width), std::max(1, height)};
  // Cameras measure the same screen when nothing is drawn.
  Graphics::SetScreenSizeOverride(width, height);
}

}  // namespace engine
