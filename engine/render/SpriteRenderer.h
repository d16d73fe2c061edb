#pragma once

#include <string>

#include "engine/render/Renderer.h"

namespace engine {

struct Look;

enum class SpriteDrawMode { Simple, Sized, Tiled };

// A named look (picture or flat shape) at the object's transform.
class SpriteRenderer : public Renderer {
 public:
  std::string sprite;            // look name; empty draws nothing
  Color color = Color::White();  // tint, alpha included
  bool flipX = false;
  bool flipY = false;
  SpriteDrawMode drawMode = SpriteDrawMode::Simple;
  Vec2 size{1.0f, 1.0f};  // Sized: the look stretched to it; Tiled: filled with the look at its own size

  const Look* GetLook() const;
  // World units before the object's scale: the look's own size when simple, else `size`.
  Vec2 DrawnSize() const;

  void Draw(RenderContext& context) override;
  void SetAlpha(float alpha) override { color.a = alpha; }

 private:
  void DrawTiled(RenderContext& context, const Look& look, const Xform2& toWorld, Color tint);
};

}  // namespace engine
