/*
 * Ties an off-screen texture to the renderer generation it was made on. Once Graphics reports
 * another generation, the old pointer is neither used nor destroyed, and the next Texture() call
 * makes a new texture without the earlier picture.
 */
#include "engine/render/RenderTexture.h"

#include <algorithm>

#include <SDL.h>

#include "engine/platform/Log.h"
#include "engine/render/Graphics.h"

namespace engine {

// A request for 0 x 5000 becomes 1 x 4096, so callers of Upload must size their pixels by Width()
// and Height().
RenderTexture::RenderTexture(int width, int height)
    : width_(std::clamp(width, 1, 4096)), height_(std::clamp(height, 1, 4096)) {}

RenderTexture::~RenderTexture() {
  // A texture of an earlier renderer died with it.
  if (texture_ && generation_ == Graphics::Generation()) SDL_DestroyTexture(texture_);
}

SDL_Texture* RenderTexture::Texture() {
  SDL_Renderer* renderer = Graphics::Renderer();
  if (!renderer) return nullptr;
  if (texture_ && generation_ == Graphics::Generation()) return texture_;
  texture_ = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA8888, SDL_TEXTUREACCESS_TARGET, width_, height_);
  generation_ = Graphics::Generation();
  if (!texture_) {
    Log::Error(std::string("render texture could not be made: ") + SDL_GetError());
    return nullptr;
  }
  SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_BLEND);
  return texture_;
}

bool RenderTexture::Upload(const std::uint8_t* rgba, int pitch) {
  SDL_Texture* texture = Texture();
  if (!texture || !rgba) return false;
  // RGBA32 names a byte order but RGBA8888 a packed 32-bit value, so on little-endian machines the
  // bytes must be reversed.
  converted_.resize(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 4);
  if (SDL_ConvertPixels(width_, height_, SDL_PIXELFORMAT_RGBA32, rgba, pitch, SDL_PIXELFORMAT_RGBA8888,
                        converted_.data(), width_ * 4) != 0)
    return false;
  return SDL_UpdateTexture(texture, nullptr, converted_.data(), width_ * 4) == 0;
}

}  // namespace engine
