#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Math.h"

namespace engine {

class RenderContext;
struct Xform2;

enum class MaskShape { Rectangle, Circle };

// A region that renderers below it with `VisibleInsideMask` are clipped to.
class SpriteMask : public Component {
 public:
  MaskShape shape = MaskShape::Rectangle;
  Vec2 size{1.0f, 1.0f};  // world units before the object's scale; a circle's diameters
  Vec2 offset;

  // The region's outline in the context's pixels.
  std::vector<Vec2> PixelRegion(const RenderContext& context) const;
};

}  // namespace engine
