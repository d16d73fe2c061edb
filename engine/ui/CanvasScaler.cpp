/*
 * Computes the canvas scale by blending the width and height ratios as powers of two.
 */
#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/UiScreen.h"

namespace engine {

float CanvasScaler::ScaleFactor(Vec2 screen, Vec2 reference, float match) {
  // Logarithms need positive ratios.
  if (screen.x <= 0.0f || screen.y <= 0.0f || reference.x <= 0.0f || reference.y <= 0.0f) return 1.0f;
  match = std::clamp(match, 0.0f, 1.0f);
  const float logWidth = std::log2(screen.x / reference.x);
  const float logHeight = std::log2(screen.y / reference.y);
  // Ratios of 2 and 1 with match 0.5 give 2^0.5, about 1.41, not 1.5.
  return std::exp2(logWidth + (logHeight - logWidth) * match);
}

float CanvasScaler::ScaleFactor() const {
  return ScaleFactor({static_cast<float>(UiScreen::Width()), static_cast<float>(UiScreen::Height())},
                     referenceResolution, matchWidthOrHeight);
}

}  // namespace engine
