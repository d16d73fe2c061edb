/*
 * Builds a mask's outline around its offset in object space, then carries each point through the
 * world transform to pixels, so the object's rotation and scale shape the clip region.
 */
#include "engine/render/SpriteMask.h"

#include <cmath>

#include "engine/render/RenderContext.h"
#include "engine/scene/GameObject.h"

namespace engine {

std::vector<Vec2> SpriteMask::PixelRegion(const RenderContext& context) const {
  constexpr int SEGMENTS = 48;
  const Xform2 toWorld = Xform2::From(GetTransform().World());
  const Vec2 half = size * 0.5f;
  std::vector<Vec2> local;
  if (shape == MaskShape::Circle) {
    for (int i = 0; i < SEGMENTS; ++i) {
      // Half the size is the radius: size 2 x 1 gives an ellipse with radii 1 and 0.5.
      const float a = 2 * PI * static_cast<float>(i) / SEGMENTS;
      local.push_back({offset.x + half.x * std::cos(a), offset.y + half.y * std::sin(a)});
    }
  } else {
    local = {offset - half,
             {offset.x + half.x, offset.y - half.y},
             offset + half,
             {offset.x - half.x, offset.y + half.y}};
  }
  std::vector<Vec2> out;
  for (Vec2 p : local) out.push_back(context.ToPixel(toWorld.Apply(p)));
  return out;
}

}  // namespace engine
