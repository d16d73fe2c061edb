#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Math.h"

namespace engine {

// Scales a root canvas from its reference resolution to the screen, following the width (match 0), the
// height (match 1) or a blend of both in log space.
class CanvasScaler : public Component {
 public:
  Vec2 referenceResolution{1080.0f, 1920.0f};
  float matchWidthOrHeight = 0.0f;

  float ScaleFactor() const;
  static float ScaleFactor(Vec2 screen, Vec2 reference, float match);
};

}  // namespace engine
