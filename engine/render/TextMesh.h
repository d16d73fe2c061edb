#pragma once

#include <cstdint>
#include <string>

#include "engine/render/FontCache.h"
#include "engine/render/Renderer.h"

namespace engine {

// Text in the world, sorted with the sprites. Centred vertically on the object.
class TextMesh : public Renderer {
 public:
  std::string text;
  float fontSize = 0.5f;  // world units per point-size em
  Color color = Color::White();
  TextAlign alignment = TextAlign::Center;  // also where the object sits: left edge, centre, right edge
  float wrapWidth = 0.0f;                   // world units; 0 keeps lines whole
  std::string font = FontCache::DEFAULT_FONT;

  TextMesh() = default;
  ~TextMesh() override;
  TextMesh(const TextMesh&) = delete;
  TextMesh& operator=(const TextMesh&) = delete;

  void Draw(RenderContext& context) override;
  void SetAlpha(float alpha) override { color.a = alpha; }
  void OnDestroyed() override;

 private:
  // What the texture was rendered from; alpha is applied when drawing, so it is not part of it.
  struct Rendered {
    std::string text, font;
    int points = 0, wrap = 0;
    std::uint8_t r = 0, g = 0, b = 0;
    TextAlign alignment = TextAlign::Center;
    SDL_Renderer* renderer = nullptr;
    std::uint32_t generation = 0;
    bool operator==(const Rendered&) const = default;
  };
  SDL_Texture* TextureFor(const Rendered& wanted);
  void ReleaseTexture();

  Rendered rendered_;
  SDL_Texture* texture_ = nullptr;
  int textureWidth_ = 0, textureHeight_ = 0;
};

}  // namespace engine
