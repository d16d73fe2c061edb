#include "engine/ui/Text.h"

#include <SDL.h>

#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSprite.h"

namespace engine {

bool Text::CacheKey::operator==(const CacheKey& o) const {
  return text == o.text && settings == o.settings && width == o.width && height == o.height &&
         scale == o.scale && sprites == o.sprites;
}

Text::Text() {
  color = {0.196f, 0.196f, 0.196f, 1.0f};
}

Text::~Text() {
  ReleaseTexture();
}

void Text::OnDestroyed() {
  ReleaseTexture();
}

void Text::ReleaseTexture() {
  ReleaseUiTexture(textureOwner_, texture_);
  textureOwner_ = nullptr;
}

TextSettings Text::Settings() const {
  TextSettings s;
  static_cast<TextStyle&>(s) = *this;
  // Alpha is applied when drawing, so it does not make a new texture.
  s.color = {color.r, color.g, color.b, 1.0f};
  return s;
}

Vec2 Text::PreferredSize() const {
  TextSettings s = Settings();
  s.wrap = false;
  s.bestFit = false;
  const auto layout = TextLayout::Layout(text, s, 0.0f, 0.0f, 1.0f, &spriteAsset);
  return {layout.width, layout.height};
}

void Text::Rebuild(SDL_Renderer* renderer, const CacheKey& key) {
  ReleaseTexture();
  cached_ = key;
  hasCache_ = true;
  const auto layout =
      TextLayout::Layout(key.text, key.settings, key.width, key.height, key.scale, &spriteAsset);
  SDL_Surface* surface = TextLayout::Render(layout, &spriteAsset, originX_, originY_);
  if (!surface) return;
  textureWidth_ = surface->w;
  textureHeight_ = surface->h;
  texture_ = SDL_CreateTextureFromSurface(renderer, surface);
  SDL_FreeSurface(surface);
  if (texture_) {
    SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_BLEND);
    textureOwner_ = renderer;
  }
}

void Text::Draw(const UiDrawContext& ctx) {
  if (text.empty() || !ctx.renderer) return;
  const UiRect r = Rect().Rect();
  CacheKey key{text, Settings(), r.width, r.height, ctx.scaleFactor, spriteAsset.size()};
  if (!hasCache_ || !(key == cached_) || textureOwner_ != ctx.renderer) Rebuild(ctx.renderer, key);
  if (!texture_) return;
  // The texture's pixels are output pixels at the canvas's scale; place its origin at the box's top left.
  const float s = ctx.scaleFactor > 0.0f ? ctx.scaleFactor : 1.0f;
  const float top = r.y + r.height;
  const UiRect area{r.x - originX_ / s, top - (textureHeight_ - originY_) / s, textureWidth_ / s,
                    textureHeight_ / s};
  const Color c = DrawnColor(ctx.groupAlpha);
  // Colours are baked into the pixels; only the alpha (and a button's tint) is applied here.
  UiDraw::Quad(ctx, area, texture_, {0, 0, 1, 1}, {Tint().r, Tint().g, Tint().b, c.a});
}

}  // namespace engine
