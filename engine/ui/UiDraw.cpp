#include "engine/ui/UiDraw.h"

#include <algorithm>
#include <cmath>

#include "engine/render/RenderContext.h"

namespace engine::UiDraw {

void ConvexPolygon(const UiDrawContext& ctx, const std::vector<Vec2>& points, const UiRect& uvRect,
                   SDL_Texture* texture, Color color) {
  if (!ctx.renderer || points.size() < 3 || color.a <= 0.0f) return;
  const SDL_Color c = ToSdl(color);
  std::vector<SDL_Vertex> vertices;
  vertices.reserve(points.size());
  for (Vec2 p : points) {
    const Vec2 s = ctx.toScreen.Apply(p);
    const float u = uvRect.width != 0.0f ? (p.x - uvRect.x) / uvRect.width : 0.0f;
    const float v = uvRect.height != 0.0f ? 1.0f - (p.y - uvRect.y) / uvRect.height : 0.0f;
    vertices.push_back({{s.x, s.y}, c, {u, v}});
  }
  std::vector<int> indices;
  for (int i = 1; i + 1 < static_cast<int>(points.size()); ++i) {
    indices.push_back(0);
    indices.push_back(i);
    indices.push_back(i + 1);
  }
  SDL_RenderGeometry(ctx.renderer, texture, vertices.data(), static_cast<int>(vertices.size()),
                     indices.data(), static_cast<int>(indices.size()));
}

void Quad(const UiDrawContext& ctx, const UiRect& r, SDL_Texture* texture, const UiRect& uv, Color color) {
  if (!ctx.renderer || color.a <= 0.0f) return;
  const SDL_Color c = ToSdl(color);
  const Vec2 corners[4] = {
      {r.x, r.y}, {r.x + r.width, r.y}, {r.x + r.width, r.y + r.height}, {r.x, r.y + r.height}};
  // Local y runs up while texture v runs down.
  const SDL_FPoint uvs[4] = {
      {uv.x, uv.y + uv.height}, {uv.x + uv.width, uv.y + uv.height}, {uv.x + uv.width, uv.y}, {uv.x, uv.y}};
  SDL_Vertex v[4];
  for (int i = 0; i < 4; ++i) {
    const Vec2 s = ctx.toScreen.Apply(corners[i]);
    v[i] = {{s.x, s.y}, c, uvs[i]};
  }
  const int indices[6] = {0, 1, 2, 0, 2, 3};
  SDL_RenderGeometry(ctx.renderer, texture, v, 4, indices, 6);
}

SDL_Rect ScreenBounds(const Matrix2D& m, const UiRect& r) {
  const Vec2 corners[4] = {m.Apply({r.x, r.y}), m.Apply({r.x + r.width, r.y}),
                           m.Apply({r.x + r.width, r.y + r.height}), m.Apply({r.x, r.y + r.height})};
  float x0 = corners[0].x, x1 = corners[0].x, y0 = corners[0].y, y1 = corners[0].y;
  for (const Vec2& p : corners) {
    x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
    y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
  }
  const int ix = static_cast<int>(std::floor(x0)), iy = static_cast<int>(std::floor(y0));
  return {ix, iy, static_cast<int>(std::ceil(x1)) - ix, static_cast<int>(std::ceil(y1)) - iy};
}

}  // namespace engine::UiDraw
