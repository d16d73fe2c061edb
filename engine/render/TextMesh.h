#pragma once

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

  void Draw(RenderContext& context) override;
  void SetAlpha(float alpha) override { color.a = alpha; }
};

}  // namespace engine
