#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Graphic.h"
#include "engine/ui/TextLayout.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class UiSprite;

// A text in the element's rectangle: DejaVu Sans, aligned, wrapped, optionally sized to fit, with the
// inline tags of TextLayout. `spriteAsset` holds the pictures that <sprite index="n"> shows.
class Text : public Graphic, public TextStyle {
 public:
  std::string text;
  std::vector<std::shared_ptr<UiSprite>> spriteAsset;

  Text();
  ~Text() override;

  void SetText(std::string value) { text = std::move(value); }
  const std::string& GetText() const { return text; }

  TextSettings Settings() const;
  // The size the whole text takes unwrapped, in canvas units.
  Vec2 PreferredSize() const;

  void Draw(const UiDrawContext& ctx) override;
  void OnDestroyed() override;

 private:
  struct CacheKey {
    std::string text;
    TextSettings settings;
    float width = 0.0f, height = 0.0f, scale = 0.0f;
    std::size_t sprites = 0;
    bool operator==(const CacheKey& o) const;
  };
  void Rebuild(SDL_Renderer* renderer, const CacheKey& key);
  void ReleaseTexture();

  CacheKey cached_;
  bool hasCache_ = false;
  SDL_Renderer* textureOwner_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  int textureWidth_ = 0, textureHeight_ = 0, originX_ = 0, originY_ = 0;
};

}  // namespace engine
