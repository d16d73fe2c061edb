/*
 * Draws a sprite or plain colour over the element's rectangle, whole or partly filled. For filled
 * images, FillPolygon cuts the rectangle to a smaller one or, for a partial radial fill, to a
 * centre point followed by points along the edge.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/RectTransform.h"

namespace engine {

void Image::SetNativeSize() {
  if (!sprite) return;
  Rect().SetSize({static_cast<float>(sprite->Width()), static_cast<float>(sprite->Height())});
}

namespace {

// Where a ray from the centre at `degrees` (0 = up, clockwise) leaves the rectangle.
Vec2 EdgePoint(const UiRect& r, float degrees) {
  const float rad = degrees * DEG2RAD;
  const Vec2 dir{std::sin(rad), std::cos(rad)};
  const Vec2 half{r.width * 0.5f, r.height * 0.5f};
  float t = 1e30f;
  // The nearer side limits the ray; a direction almost parallel to a side skips it to avoid
  // dividing by zero. In a 200 by 100 rectangle, 90 degrees gives t = 100, the middle of the right
  // side.
  if (std::fabs(dir.x) > 1e-6f) t = std::min(t, half.x / std::fabs(dir.x));
  if (std::fabs(dir.y) > 1e-6f) t = std::min(t, half.y / std::fabs(dir.y));
  return r.Center() + dir * t;
}

std::vector<Vec2> RadialFill(const UiRect& r, int origin, float amount, bool clockwise) {
  // Start angle measured clockwise from up: bottom 180, right 90, top 0, left 270.
  static constexpr float START[4] = {180.0f, 90.0f, 0.0f, 270.0f};
  const float start = START[std::clamp(origin, 0, 3)];
  const float sweep = amount * 360.0f * (clockwise ? 1.0f : -1.0f);
  std::vector<Vec2> points{r.Center(), EdgePoint(r, start)};
  // Corners sit at these angles (clockwise from up) for the rectangle's own shape.
  const float cornerAngle = std::atan2(r.width, r.height) * RAD2DEG;
  const float corners[4] = {cornerAngle, 180.0f - cornerAngle, 180.0f + cornerAngle, 360.0f - cornerAngle};
  std::vector<float> crossed;
  for (float c : corners) {
    // Corners are also tried a full turn either way. Clockwise from 270, the corner at 45 in a
    // square is at -225, but one turn later it is at 135 and counts.
    for (float k = -1.0f; k <= 1.0f; k += 1.0f) {
      const float rel = (c + 360.0f * k - start) * (clockwise ? 1.0f : -1.0f);
      // Strict bounds leave out corners that coincide with the two end points, which are added
      // separately.
      if (rel > 0.0f && rel < std::fabs(sweep)) crossed.push_back(rel);
    }
  }
  // The corners must follow the sweep, or the outline would cross itself.
  std::sort(crossed.begin(), crossed.end());
  for (float rel : crossed) points.push_back(EdgePoint(r, start + rel * (clockwise ? 1.0f : -1.0f)));
  points.push_back(EdgePoint(r, start + sweep));
  return points;
}

}  // namespace

std::vector<Vec2> Image::FillPolygon(const UiRect& r, FillMethod method, int origin, float amount,
                                     bool clockwise) {
  amount = std::clamp(amount, 0.0f, 1.0f);
  if (amount <= 0.0f) return {};
  // A full radial fill falls through to the plain rectangle, as its start and end rays would
  // coincide.
  if (method == FillMethod::Radial360 && amount < 1.0f) return RadialFill(r, origin, amount, clockwise);
  UiRect part = r;
  if (method == FillMethod::Horizontal) {
    part.width = r.width * amount;
    // Origin 1 keeps the far edge fixed: x 0, width 100 and amount 0.25 give a strip from 75 to
    // 100.
    if (origin == 1) part.x = r.x + r.width - part.width;
  } else if (method == FillMethod::Vertical) {
    part.height = r.height * amount;
    if (origin == 1) part.y = r.y + r.height - part.height;
  }
  return {{part.x, part.y},
          {part.x + part.width, part.y},
          {part.x + part.width, part.y + part.height},
          {part.x, part.y + part.height}};
}

void Image::Draw(const UiDrawContext& ctx) {
  const UiRect r = Rect().Rect();
  const Color c = DrawnColor(ctx.groupAlpha);
  SDL_Texture* texture = sprite ? sprite->Texture(ctx.renderer) : nullptr;
  if (type == Type::Simple) {
    UiDraw::Quad(ctx, r, texture, {0, 0, 1, 1}, c, sprite ? sprite->Opaque() : UiDraw::OpaqueRows{});
    return;
  }
  auto polygon = FillPolygon(r, fillMethod, fillOrigin, fillAmount, fillClockwise);
  UiDraw::ConvexPolygon(ctx, polygon, r, texture, c);
}

}  // namespace engine
