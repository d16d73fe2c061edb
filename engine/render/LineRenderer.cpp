/*
 * Draws its points as one solid polyline or as a row of circles, after bringing them into world
 * space and dropping z. The dot spacing carries over from one segment to the next, so it stays
 * even along the line around corners.
 */
#include "engine/render/LineRenderer.h"

#include <algorithm>

#include "engine/render/Look.h"
#include "engine/render/RenderContext.h"
#include "engine/scene/Transform.h"

namespace engine {
namespace {
// The limit covers the whole line; what lies beyond the last dot stays empty.
constexpr int MAX_DOTS = 2000;
}

void LineRenderer::SetPosition(std::size_t index, Vec3 p) {
  if (index < points.size()) points[index] = p;
}

std::vector<Vec2> LineRenderer::WorldPoints() const {
  std::vector<Vec2> out;
  out.reserve(points.size());
  for (const Vec3& p : points) out.push_back(useWorldSpace ? p.XY() : GetTransform().TransformPoint(p).XY());
  return out;
}

void LineRenderer::Draw(RenderContext& context) {
  if (color.a <= 0.0f || width <= 0.0f) return;
  const std::vector<Vec2> world = WorldPoints();
  if (!dotted) {
    context.DrawPolyline(world, width, color);
    return;
  }
  Look dot;
  dot.shape = ShapeKind::Circle;
  // A spacing below the width would only pile dots up (and zero would never end).
  const float spacing = std::max(dotSpacing, width * 0.5f);
  float carry = 0.0f;  // distance along the line to the next dot
  int drawn = 0;
  for (std::size_t i = 0; i + 1 < world.size() && drawn < MAX_DOTS; ++i) {
    const Vec2 a = world[i], b = world[i + 1];
    const float length = Distance(a, b);
    float at = carry;
    for (; at <= length && drawn < MAX_DOTS; at += spacing, ++drawn)
      context.DrawLook(dot, Xform2::Translation(Lerp(a, b, length > 0 ? at / length : 0.0f)), {width, width},
                       color);
    // With spacing 0.25 and a segment 0.6 long, dots fall at 0, 0.25 and 0.5. The next would be at
    // 0.75, so 0.15 carries over and the following segment's first dot sits that far past the
    // corner. A segment shorter than the carry gets no dot and only reduces it.
    carry = at - length;
  }
}

}  // namespace engine
