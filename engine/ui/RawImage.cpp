#include "engine/ui/RawImage.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/RectTransform.h"

namespace engine {

void RawImage::Draw(const UiDrawContext& ctx) {
  const UiRect r = Rect().Rect();
  const Color c = DrawnColor(ctx.groupAlpha);
  if (!texture || uvRect.width <= 0.0f || uvRect.height <= 0.0f) {
    UiDraw::Quad(ctx, r, texture, uvRect, c);
    return;
  }
  // Repeat by cutting the element into one piece per texture tile the UV rectangle touches.
  const float u0 = uvRect.x, u1 = uvRect.x + uvRect.width;
  const float v0 = uvRect.y, v1 = uvRect.y + uvRect.height;
  constexpr int MAX_TILES = 8;
  int tilesU = 0;
  for (float ua = u0; ua < u1 && tilesU < MAX_TILES; ++tilesU) {
    const float ub = std::min(u1, std::floor(ua) + 1.0f);
    int tilesV = 0;
    for (float va = v0; va < v1 && tilesV < MAX_TILES; ++tilesV) {
      const float vb = std::min(v1, std::floor(va) + 1.0f);
      const UiRect piece{r.x + (ua - u0) / uvRect.width * r.width, r.y + (va - v0) / uvRect.height * r.height,
                         (ub - ua) / uvRect.width * r.width, (vb - va) / uvRect.height * r.height};
      const float fu = std::floor(ua), fv = std::floor(va);
      // uv's v runs up from the bottom of the picture like the element does.
      UiDraw::Quad(ctx, piece, texture, {ua - fu, 1.0f - (vb - fv), ub - ua, vb - va}, c);
      va = vb;
    }
    ua = ub;
  }
}

}  // namespace engine
