#pragma once

#include <vector>

#include "engine/scene/Math.h"
#include "engine/ui/UiMath.h"

struct SDL_Rect;
struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

// What a graphic needs to draw itself: the renderer, its own space to output pixels, the alpha handed
// down by canvas groups and the canvas's pixels per unit (for crisp text).
struct UiDrawContext {
  SDL_Renderer* renderer = nullptr;
  Matrix2D toScreen;
  float groupAlpha = 1.0f;
  float scaleFactor = 1.0f;
};

namespace UiDraw {

// A convex polygon given in local space, textured by where its points lie in `uvRect` (the whole
// texture spans that rectangle); flat colour without a texture.
void ConvexPolygon(const UiDrawContext& ctx, const std::vector<Vec2>& points, const UiRect& uvRect,
                   SDL_Texture* texture, Color color);

// Texel rows [top, bottom) of a texture that are opaque white edge to edge (a rounded box's middle):
// under a tint they are a plain fill.
struct OpaqueRows {
  int top = 0, bottom = 0;
};

// A rectangle showing the part `uv` of the texture (u right, v down, 0..1 each).
void Quad(const UiDrawContext& ctx, const UiRect& rect, SDL_Texture* texture, const UiRect& uv, Color color,
          OpaqueRows opaque = {});

// The output-pixel bounding box of a local rectangle.
SDL_Rect ScreenBounds(const Matrix2D& toScreen, const UiRect& rect);

}  // namespace UiDraw
}  // namespace engine
