/*
 * Draws one look at its own size, stretched to `size`, or repeated to fill `size`. Nothing is
 * drawn without a look or at zero alpha. Tiling works in unflipped object space and mirrors
 * positions at the end, while DrawLook mirrors the picture inside each tile.
 */
#include "engine/render/SpriteRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Look.h"
#include "engine/render/RenderContext.h"

namespace engine {
namespace {
constexpr int MAX_TILES = 4096;  // a tiny look over a huge area would stall the frame
}

const Look* SpriteRenderer::GetLook() const {
  return sprite.empty() ? nullptr : Looks::Get(sprite);
}

// Without a look, Simple gives a zero size, while the other modes still give `size`.
Vec2 SpriteRenderer::DrawnSize() const {
  if (drawMode != SpriteDrawMode::Simple) return size;
  const Look* look = GetLook();
  return look ? look->size : Vec2{};
}

void SpriteRenderer::Draw(RenderContext& context) {
  const Look* look = GetLook();
  const Color tint = Tinted(color);
  if (!look || tint.a <= 0.0f) return;
  const Xform2 toWorld = WorldXform();
  switch (drawMode) {
    case SpriteDrawMode::Simple:
      context.DrawLook(*look, toWorld, look->size, tint, flipX, flipY);
      break;
    case SpriteDrawMode::Sized:
      context.DrawLook(*look, toWorld, size, tint, flipX, flipY);
      break;
    case SpriteDrawMode::Tiled:
      DrawTiled(context, *look, toWorld, tint);
      break;
  }
}

void SpriteRenderer::DrawTiled(RenderContext& context, const Look& look, const Xform2& toWorld, Color tint) {
  const Vec2 tile = look.size;
  if (tile.x <= 1e-4f || tile.y <= 1e-4f || size.x <= 0.0f || size.y <= 0.0f) return;
  const Vec2 min{-look.pivot.x * size.x, -look.pivot.y * size.y};
  // The small subtraction absorbs rounding: 3.00001 tiles across stay 3 columns instead of gaining
  // a sliver, while 2.5 still become 3.
  const int cols = static_cast<int>(std::ceil(size.x / tile.x - 1e-4f));
  const int rows = static_cast<int>(std::ceil(size.y / tile.y - 1e-4f));
  // Widened before multiplying so the product cannot overflow an int. 64 x 64 tiles are still
  // drawn; one more column and nothing is.
  if (static_cast<long long>(cols) * rows > MAX_TILES) return;
  // Whole tiles from the bottom left, the last row and column cut at the area's edge.
  const Vec2 f{flipX ? -1.0f : 1.0f, flipY ? -1.0f : 1.0f};
  auto corner = [&](float x, float y) { return context.ToPixel(toWorld.Apply({x * f.x, y * f.y})); };
  // The early returns all come before this push, so it is matched by the pop at the end.
  context.PushClip({corner(min.x, min.y), corner(min.x + size.x, min.y),
                    corner(min.x + size.x, min.y + size.y), corner(min.x, min.y + size.y)});
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < cols; ++c) {
      // Each tile is drawn with its pivot-placed origin moved to the tile's place.
      const Vec2 origin{min.x + c * tile.x + look.pivot.x * tile.x,
                        min.y + r * tile.y + look.pivot.y * tile.y};
      // With size 4, tile 1 and pivot 0.5, the first tile's origin is -2 + 0.5 = -1.5; flipped it
      // moves to 1.5, so the tile covers 1 to 2 and the whole row is mirrored.
      const Vec2 placed{origin.x * f.x, origin.y * f.y};
      context.DrawLook(look, toWorld * Xform2::Translation(placed), tile, tint, flipX, flipY);
    }
  context.PopClip();
}

}  // namespace engine
