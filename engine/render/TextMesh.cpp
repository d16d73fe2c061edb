#include "engine/render/TextMesh.h"

#include "engine/render/RenderContext.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Graphics.h"

namespace engine {
namespace {
constexpr int MAX_POINT_SIZE = 512;
}

TextMesh::~TextMesh() {
  ReleaseTexture();
}

void TextMesh::OnDestroyed() {
  ReleaseTexture();
}

void TextMesh::ReleaseTexture() {
  // A renderer's textures die with it, so one made by an earlier renderer is only forgotten.
  if (texture_ && rendered_.generation == Graphics::Generation()) SDL_DestroyTexture(texture_);
  texture_ = nullptr;
  rendered_ = {};
}

// Rendered once per change of text, size, colour, font, wrap or alignment.
SDL_Texture* TextMesh::TextureFor(const Rendered& wanted) {
  if (texture_ && rendered_ == wanted) return texture_;
  ReleaseTexture();
  TTF_Font* ttf = FontCache::Font(wanted.points, wanted.font);
  SDL_Surface* surface = ttf ? FontCache::Rasterize(ttf, wanted.text, {wanted.r, wanted.g, wanted.b, 255},
                                                    wanted.wrap, wanted.alignment)
                             : nullptr;
  if (!surface) return nullptr;
  texture_ = SDL_CreateTextureFromSurface(wanted.renderer, surface);
  textureWidth_ = surface->w;
  textureHeight_ = surface->h;
  SDL_FreeSurface(surface);
  if (!texture_) return nullptr;
  SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_BLEND);
  rendered_ = wanted;
  return texture_;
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
  const SDL_Color c = ToSdl(color);
  SDL_Texture* texture = TextureFor(
      {text, font, points, wrap, c.r, c.g, c.b, alignment, context.Renderer(), Graphics::Generation()});
  if (!texture) return;
  SDL_SetTextureAlphaMod(texture, c.a);
  const float w = textureWidth_ * localPerPixel, h = textureHeight_ * localPerPixel;
  const float left = alignment == TextAlign::Left ? 0.0f : alignment == TextAlign::Right ? -w : -w * 0.5f;
  // The colour is in the texture already; the vertices only carry the alpha (set as its modulation).
  context.DrawTexture(texture, toWorld, {left, -h * 0.5f}, {left + w, h * 0.5f}, Color::White());
}

}  // namespace engine
