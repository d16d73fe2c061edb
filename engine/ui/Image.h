#pragma once

#include <memory>

#include "engine/ui/Graphic.h"
#include "engine/ui/UiSprite.h"

namespace engine {

// A sprite (or a flat box without one) filling the element's rectangle, whole or filled by an amount.
class Image : public Graphic {
 public:
  enum class Type { Simple, Filled };
  enum class FillMethod { Horizontal, Vertical, Radial360 };
  // Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top. Radial: 0 bottom, 1 right, 2 top, 3 left.
  using FillOrigin = int;

  std::shared_ptr<UiSprite> sprite;
  Type type = Type::Simple;
  FillMethod fillMethod = FillMethod::Radial360;
  FillOrigin fillOrigin = 0;
  float fillAmount = 1.0f;
  bool fillClockwise = true;

  // The element takes the sprite's size in pixels.
  void SetNativeSize();
  void Draw(const UiDrawContext& ctx) override;

  // The filled part of a rectangle as a convex polygon, in the rectangle's space; empty at amount 0.
  static std::vector<Vec2> FillPolygon(const UiRect& rect, FillMethod method, int origin, float amount,
                                       bool clockwise);
};

}  // namespace engine
