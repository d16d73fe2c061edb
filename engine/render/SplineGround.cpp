/*
 * Samples a curve through the control points in object space, moves it to world space, and draws
 * it as a band or as a filled body with an edge band on top. The body's bottom is found in object
 * space, so it turns with the object.
 */
#include "engine/render/SplineGround.h"

#include <algorithm>

#include "engine/render/Look.h"
#include "engine/render/RenderContext.h"

namespace engine {

std::vector<Vec2> SplineGround::SmoothedPoints() const {
  if (points.size() < 3) return points;
  const int pieces = std::clamp(subdivisions, 1, 64);
  std::vector<Vec2> out;
  const std::size_t n = points.size();
  for (std::size_t i = 0; i + 1 < n; ++i) {
    // The first and last spans lack an outer neighbour, so the end point stands in for it.
    const Vec2 p0 = points[i > 0 ? i - 1 : 0], p1 = points[i], p2 = points[i + 1],
               p3 = points[std::min(i + 2, n - 1)];
    // t stops short of 1 because the next span starts there; four points at 8 pieces give 3 x 8 +
    // 1 = 25 points.
    for (int k = 0; k < pieces; ++k) {
      const float t = static_cast<float>(k) / pieces, t2 = t * t, t3 = t2 * t;
      out.push_back((p1 * 2.0f + (p2 - p0) * t + (p0 * 2.0f - p1 * 5.0f + p2 * 4.0f - p3) * t2 +
                     (p1 * 3.0f - p0 - p2 * 3.0f + p3) * t3) *
                    0.5f);
    }
  }
  out.push_back(points.back());
  return out;
}

void SplineGround::Draw(RenderContext& context) {
  const Look* look = Looks::Get(profile.look);
  if (!look || points.size() < 2 || color.a <= 0.0f) return;
  const Color fill = look->shape == ShapeKind::Image ? color : Multiply(look->fill, color);
  const Color edge = look->shape == ShapeKind::Image ? color : Multiply(look->outline, color);
  const Xform2 toWorld = WorldXform();
  const std::vector<Vec2> curve = SmoothedPoints();
  std::vector<Vec2> world;
  for (Vec2 p : curve) world.push_back(toWorld.Apply(p));
  if (fillMode == SplineFill::Band) {
    context.DrawPolyline(world, profile.thickness, fill);
    return;
  }
  float lowest = curve.front().y;
  for (Vec2 p : curve) lowest = std::min(lowest, p.y);
  std::vector<Vec2> body = world;
  // Closes the outline from the curve's end back to its start: with the lowest point at -2 and a
  // depth of 10, the bottom lies at y = -12.
  body.push_back(toWorld.Apply({curve.back().x, lowest - depth}));
  body.push_back(toWorld.Apply({curve.front().x, lowest - depth}));
  context.FillPolygon(body, fill);
  if (profile.thickness > 0.0f) context.DrawPolyline(world, profile.thickness, edge);
}

}  // namespace engine
