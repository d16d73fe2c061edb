/*
 * Draws rectangles and convex polygons, given in a graphic's local space where y runs up, as SDL
 * calls in output pixels. Quad first hands its rectangle to UprightQuad, which returns true once
 * it is dealt with as a fill or a blit; on false Quad draws two triangles instead. The colour is
 * used as passed in, as ctx.groupAlpha is not read here. Blits tint through the colour and alpha
 * mods kept on the SDL texture, which are put back to 255 afterwards.
 */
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
    // A point's place inside uvRect becomes its texture coordinate: with x 10 and width 100, p.x
    // 35 gives u 0.25. The v axis is turned over because texture rows run down, and a flat uvRect
    // gives 0 instead of a division by zero.
    const float u = uvRect.width != 0.0f ? (p.x - uvRect.x) / uvRect.width : 0.0f;
    const float v = uvRect.height != 0.0f ? 1.0f - (p.y - uvRect.y) / uvRect.height : 0.0f;
    vertices.push_back({{s.x, s.y}, c, {u, v}});
  }
  std::vector<int> indices;
  // A fan around point 0, which relies on the outline being convex: five points give 0 1 2, 0 2 3
  // and 0 3 4.
  for (int i = 1; i + 1 < static_cast<int>(points.size()); ++i) {
    indices.push_back(0);
    indices.push_back(i);
    indices.push_back(i + 1);
  }
  SDL_RenderGeometry(ctx.renderer, texture, vertices.data(), static_cast<int>(vertices.size()),
                     indices.data(), static_cast<int>(indices.size()));
}

namespace {

// The software renderer cuts triangle corners to whole pixels by truncation; a rectangle covers the
// same pixels that way.
void PixelSpan(float from, float to, int& start, int& length) {
  // The ends may come in either order, as when the map turns y over: 10.7 and 4.2 give start 4 and
  // length 6. Neighbours sharing an edge cut it to the same pixel, so no gap opens between them.
  const int a = static_cast<int>(from), b = static_cast<int>(to);
  start = std::min(a, b);
  length = std::max(a, b) - start;
}

// The texels `uv` covers, when they are whole ones.
bool TexelRect(SDL_Texture* texture, const UiRect& uv, SDL_Rect& out) {
  int w = 0, h = 0;
  if (SDL_QueryTexture(texture, nullptr, nullptr, &w, &h) != 0) return false;
  const float x = uv.x * w, y = uv.y * h, rw = uv.width * w, rh = uv.height * h;
  // Rounded first, then compared with the exact values: a quarter of 64 texels is 16 and passes,
  // 0.3 of 64 is 19.2 and fails, since an SDL_Rect cannot hold fractions.
  out = {static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y)),
         static_cast<int>(std::lround(rw)), static_cast<int>(std::lround(rh))};
  constexpr float EPS = 1e-3f;
  return out.w > 0 && out.h > 0 && std::fabs(x - out.x) < EPS && std::fabs(y - out.y) < EPS &&
         std::fabs(rw - out.w) < EPS && std::fabs(rh - out.h) < EPS && out.x >= 0 && out.y >= 0 &&
         out.x + out.w <= w && out.y + out.h <= h;
}

void Fill(SDL_Renderer* renderer, const SDL_Rect& rect, SDL_Color c) {
  if (rect.w <= 0 || rect.h <= 0) return;
  SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
  SDL_GetRenderDrawBlendMode(renderer, &mode);
  // An opaque colour simply overwrites the pixels, so blending is off for it until the renderer's
  // own mode is restored below.
  if (c.a == 255) SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, c.a);
  SDL_RenderFillRect(renderer, &rect);
  SDL_SetRenderDrawBlendMode(renderer, mode);
}

void CopyRows(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Rect& src, int from, int to,
              const SDL_Rect& dst, int dstFrom, int dstTo) {
  if (to <= from || dstTo <= dstFrom) return;
  const SDL_Rect s{src.x, src.y + from, src.w, to - from}, d{dst.x, dstFrom, dst.w, dstTo - dstFrom};
  SDL_RenderCopy(renderer, texture, &s, &d);
}

// The blended rims above and below, the opaque middle as one fill.
void CopyWithOpaqueRows(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Rect& src,
                        const SDL_Rect& dst, SDL_Color c, OpaqueRows opaque) {
  // Scales source rows to output rows, in long long so the product cannot overflow: with src.h 64,
  // dst.h 32 and dst.y 100, row 10 lands on 105 and row 54 on 127. The three bands share these two
  // cuts and so meet exactly.
  auto toDst = [&](int row) { return dst.y + static_cast<int>(static_cast<long long>(row) * dst.h / src.h); };
  const int top = toDst(opaque.top), bottom = toDst(opaque.bottom);
  CopyRows(renderer, texture, src, 0, opaque.top, dst, dst.y, top);
  Fill(renderer, {dst.x, top, dst.w, bottom - top}, c);
  CopyRows(renderer, texture, src, opaque.bottom, src.h, dst, bottom, dst.y + dst.h);
}

// An upright rectangle is a fill or a blit: the software renderer does either far faster than two
// triangles, and an opaque fill needs no blending at all.
bool UprightQuad(const UiDrawContext& ctx, const UiRect& r, SDL_Texture* texture, const UiRect& uv,
                 SDL_Color c, OpaqueRows opaque) {
  const Matrix2D& m = ctx.toScreen;
  if (m.b != 0.0f || m.c != 0.0f) return false;
  const Vec2 p0 = m.Apply({r.x, r.y}), p1 = m.Apply({r.x + r.width, r.y + r.height});
  SDL_Rect dst;
  PixelSpan(p0.x, p1.x, dst.x, dst.w);
  PixelSpan(p0.y, p1.y, dst.y, dst.h);
  // Nothing to draw under a pixel, and true keeps Quad from trying triangles.
  if (dst.w <= 0 || dst.h <= 0) return true;
  if (!texture) {
    Fill(ctx.renderer, dst, c);
    return true;
  }
  SDL_Rect src;
  if (!TexelRect(texture, uv, src)) return false;
  // Local y runs up, so a rectangle keeps its picture upright when the map turns y down.
  if (r.width < 0.0f || r.height < 0.0f) return false;
  // With d negative, the texture's top row already lands on top; a positive d needs the vertical
  // flip.
  const int flip = (m.a < 0.0f ? SDL_FLIP_HORIZONTAL : 0) | (m.d > 0.0f ? SDL_FLIP_VERTICAL : 0);
  SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
  SDL_SetTextureAlphaMod(texture, c.a);
  // The software renderer turns any copy with a flip into a detour through scratch surfaces.
  if (flip == 0 && src.y == 0 && opaque.top >= 0 && opaque.top < opaque.bottom && opaque.bottom <= src.h) {
    CopyWithOpaqueRows(ctx.renderer, texture, src, dst, c, opaque);
  } else if (flip == 0)
    SDL_RenderCopy(ctx.renderer, texture, &src, &dst);
  else
    SDL_RenderCopyEx(ctx.renderer, texture, &src, &dst, 0.0, nullptr, static_cast<SDL_RendererFlip>(flip));
  // The mods stay on the texture, so a later copy of it would otherwise inherit this tint.
  SDL_SetTextureColorMod(texture, 255, 255, 255);
  SDL_SetTextureAlphaMod(texture, 255);
  return true;
}

}  // namespace

void Quad(const UiDrawContext& ctx, const UiRect& r, SDL_Texture* texture, const UiRect& uv, Color color,
          OpaqueRows opaque) {
  if (!ctx.renderer || color.a <= 0.0f) return;
  const SDL_Color c = ToSdl(color);
  if (UprightQuad(ctx, r, texture, uv, c, opaque)) return;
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
  // Rounding outwards takes in partly covered pixels: x from 2.3 to 5.1 gives x 2 and width 4.
  const int ix = static_cast<int>(std::floor(x0)), iy = static_cast<int>(std::floor(y0));
  return {ix, iy, static_cast<int>(std::ceil(x1)) - ix, static_cast<int>(std::ceil(y1)) - iy};
}

}  // namespace engine::UiDraw
