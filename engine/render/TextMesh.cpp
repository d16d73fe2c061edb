#include "engine/render/TextMesh.h"

#include "engine/render/RenderContext.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
constexpr int MAX_POINT_SIZE = 512;
}

void TextMesh::Draw(RenderContext& context) {
  if (text.empty() || color.a <= 0.0f || fontSize <= 0.0f) return;
  const Xform2 toWorld = WorldXform();
  // Raster at the size it shows on screen, so it stays sharp when scaled.
  const float scale = std::sqrt(std::abs(toWorld.a * toWorld.d - toWorld.b * toWorld.c));
  const float screenPoints = fontSize * context.PixelsPerUnit() * scale;
  const int points = std::min(MAX_POINT_SIZE, static_cast<int>(std::lround(screenPoints)));
  if (points < 1) return;
  const float localPerPixel = fontSize / static_cast<float>(points);
  const int wrap = wrapWidth > 0.0f ? std::max(1, static_cast<int>(wrapWidth / localPerPixel)) : 0;
  SDL_Color c = ToSdl(color);
  TextTexture t = FontCache::Texture(context.Renderer(), text, points, c, wrap, alignment, font);
  if (!t.texture) return;
  const float w = t.width * localPerPixel, h = t.height * localPerPixel;
  const float left = alignment == TextAlign::Left ? 0.0f : alignment == TextAlign::Right ? -w : -w * 0.5f;
  // The colour is in the texture already; the vertices only carry the alpha (set as its modulation).
  context.DrawTexture(t.texture, toWorld, {left, -h * 0.5f}, {left + w, h * 0.5f}, Color::White());
}

}  // namespace engine
