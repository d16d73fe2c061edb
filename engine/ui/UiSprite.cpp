/*
 * Makes interface pictures from files, encoded bytes, looks or drawn shapes, and holds each as an
 * RGBA surface. The surface stays the source for the sprite's whole life, while the texture is
 * made on the first draw and made again when another renderer asks. Named and Shape keep weak
 * pointers to what they made, so equal requests share one sprite and the pixels go when the last
 * user lets go.
 */
#include "engine/ui/UiSprite.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <tuple>

#include <nlohmann/json.hpp>

#include "engine/EngineContext.h"
#include "engine/data/Resources.h"
#include "engine/platform/Log.h"
#include "engine/render/Graphics.h"
#include "engine/render/Look.h"
#include "engine/render/RenderContext.h"

namespace engine {

void ReleaseUiTexture(SDL_Renderer* owner, SDL_Texture*& texture) {
  if (texture && owner && owner == Graphics::Renderer()) SDL_DestroyTexture(texture);
  // Cleared in both cases, so a later call finds nothing to free and Texture builds a new one.
  texture = nullptr;
}

UiSprite::UiSprite(SDL_Surface* surface, std::string name) : surface_(surface), name_(std::move(name)) {}

UiSprite::~UiSprite() {
  ReleaseUiTexture(textureOwner_, texture_);
  if (surface_) SDL_FreeSurface(surface_);
}

std::shared_ptr<UiSprite> UiSprite::Load(std::string_view resourcePath) {
  auto file = Resources::Find(resourcePath);
  SDL_Surface* loaded = file ? IMG_Load(file->string().c_str()) : nullptr;
  if (!loaded) {
    Log::Error("sprite \"" + std::string(resourcePath) + "\" could not be loaded");
    return nullptr;
  }
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  // The conversion makes a new surface, so the loaded one is released here whether or not the
  // conversion worked.
  SDL_FreeSurface(loaded);
  if (!rgba) return nullptr;
  std::string name(resourcePath);
  if (auto slash = name.rfind('/'); slash != std::string::npos) name.erase(0, slash + 1);
  return std::make_shared<UiSprite>(rgba, name);
}

std::shared_ptr<UiSprite> UiSprite::Decode(std::string_view bytes, std::string name) {
  // SDL_RWFromConstMem takes its size as an int, so longer input is refused before the cast could
  // overflow.
  if (bytes.empty() || bytes.size() > static_cast<std::size_t>(INT32_MAX)) return nullptr;
  SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  // The 1 hands the stream to SDL_image, which closes it on failure too. The bytes are not copied,
  // so they must stay valid until this returns.
  SDL_Surface* loaded = stream ? IMG_Load_RW(stream, 1) : nullptr;
  if (!loaded) return nullptr;
  SDL_Surface* rgba =
      loaded->w > 0 && loaded->h > 0 ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
  SDL_FreeSurface(loaded);
  if (!rgba) return nullptr;
  return std::make_shared<UiSprite>(rgba, std::move(name));
}

namespace {
struct SharedLookSprites {
  std::map<std::string, std::weak_ptr<UiSprite>, std::less<>> sprites;
};
}  // namespace

std::shared_ptr<UiSprite> UiSprite::Named(std::string_view lookName) {
  // An expired entry falls through and is overwritten below. A failed lookup stores nothing, so
  // the next call for that name tries again.
  auto& shared = EngineContext::Current().Table<SharedLookSprites>().sprites;
  if (auto it = shared.find(lookName); it != shared.end())
    if (auto sprite = it->second.lock()) return sprite;
  const Look* look = Looks::Get(lookName);
  SDL_Surface* surface = look ? RasterizeLook(*look) : nullptr;
  if (!surface) return nullptr;
  auto sprite = std::make_shared<UiSprite>(surface, std::string(lookName));
  shared[std::string(lookName)] = sprite;
  return sprite;
}

int UiSprite::Width() const {
  return surface_ ? surface_->w : 0;
}

int UiSprite::Height() const {
  return surface_ ? surface_->h : 0;
}

bool FieldCodec<std::shared_ptr<UiSprite>>::Read(const OrderedJson& j, std::shared_ptr<UiSprite>& v,
                                                 const ReadContext& ctx) {
  if (j.is_null()) {
    v.reset();
    return true;
  }
  if (!j.is_string()) return false;
  v = UiSprite::Named(j.get<std::string>());
  // An unknown name is reported but still counts as read, with v left empty. Only a value that is
  // neither null nor a string returns false.
  if (!v) ctx.Error("no sprite named \"" + j.get<std::string>() + "\"");
  return true;
}

void FieldCodec<std::shared_ptr<UiSprite>>::Write(const std::shared_ptr<UiSprite>& v, OrderedJson& out) {
  if (v) {
    out = v->Name();
  } else {
    out = nullptr;
  }
}

namespace {

// Coverage of a pixel by a rounded box, sampled 4x4 for smooth edges. A pixel within the straight
// bands (away from the corner squares) is wholly inside, so only the corners are sampled.
std::shared_ptr<UiSprite> Rasterize(int width, int height, float radius, const char* name) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
  if (!s) return nullptr;
  auto* pixels = static_cast<Uint8*>(s->pixels);
  for (int y = 0; y < height; ++y) {
    const bool rowInBand = y >= radius && y + 1 <= height - radius;
    for (int x = 0; x < width; ++x) {
      // Starts at full coverage, 16 of 16 samples, which stands for pixels in either straight
      // band.
      int inside = 16;
      if (!rowInBand && !(x >= radius && x + 1 <= width - radius)) {
        inside = 0;
        for (int sy = 0; sy < 4; ++sy)
          for (int sx = 0; sx < 4; ++sx) {
            const float px = x + (sx + 0.5f) / 4.0f, py = y + (sy + 0.5f) / 4.0f;
            // Clamping the sample to the box shrunk by the radius finds the nearest point of that
            // inner box. The sample is inside the shape when it lies within one radius of that
            // point.
            const float cx = std::clamp(px, radius, width - radius),
                        cy = std::clamp(py, radius, height - radius);
            const float dx = px - cx, dy = py - cy;
            if (dx * dx + dy * dy <= radius * radius) ++inside;
          }
      }
      Uint8* p = pixels + y * s->pitch + x * 4;
      p[0] = p[1] = p[2] = 255;
      // Coverage becomes alpha: 16 samples give 255, 8 give 127 and 0 gives 0. Colour stays white
      // even where alpha is 0, so smoothed edges do not darken.
      p[3] = static_cast<Uint8>(inside * 255 / 16);
    }
  }
  auto sprite = std::make_shared<UiSprite>(s, name);
  // Height 40 with radius 10 gives 10 and 30, matching rows 10 to 29 that pass rowInBand. A circle
  // of diameter 5 gives 3 and 2, so it has no such rows.
  sprite->SetOpaque({static_cast<int>(std::ceil(radius)), static_cast<int>(std::floor(height - radius))});
  return sprite;
}

// Shapes of one size are made once and shared while in use (panels reopen, buttons repeat).
std::shared_ptr<UiSprite> Shape(int width, int height, float radius, const char* name) {
  width = std::max(1, width);
  height = std::max(1, height);
  // At most half the shorter side: a 100x40 box asked for radius 30 gets 20. A larger radius would
  // put the lower bound of the clamps in Rasterize above the upper one.
  radius = std::min(radius, std::min(width, height) * 0.5f);
  static std::map<std::tuple<int, int, float, std::string>, std::weak_ptr<UiSprite>> made;
  auto& slot = made[{width, height, radius, name}];
  if (auto sprite = slot.lock()) return sprite;
  auto sprite = Rasterize(width, height, radius, name);
  slot = sprite;
  // Runs after the slot is filled, so the new sprite is kept while entries whose sprites are gone,
  // or whose rasterizing failed, are dropped.
  std::erase_if(made, [](const auto& entry) { return entry.second.expired(); });
  return sprite;
}

}  // namespace

std::shared_ptr<UiSprite> UiSprite::Circle(int diameter) {
  return Shape(diameter, diameter, diameter * 0.5f, "circle");
}

std::shared_ptr<UiSprite> UiSprite::RoundedBox(int width, int height, int radius) {
  return Shape(width, height, static_cast<float>(radius), "rounded");
}

SDL_Texture* UiSprite::Texture(SDL_Renderer* renderer) {
  if (!renderer || !surface_) return nullptr;
  if (texture_ && textureOwner_ == renderer) return texture_;
  ReleaseUiTexture(textureOwner_, texture_);
  texture_ = SDL_CreateTextureFromSurface(renderer, surface_);
  // Set even if creation failed; texture_ is then null, so the next call tries again.
  textureOwner_ = renderer;
  if (texture_) SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_BLEND);
  return texture_;
}

}  // namespace engine
