#pragma once

#include <optional>

#include "engine/scene/Math.h"
#include "engine/ui/UiMath.h"

namespace engine {

// The screen the interface lives on: the whole output, in output pixels. Without a renderer (tests,
// tools) it is a 1080x1920 screen; tests may set any size to try other shapes.
class UiScreen {
 public:
  static constexpr const char* SAFE_TOP_KEY = "ui.safe_top";

  static int Width();
  static int Height();
  // Where the screen lies in the output, y down (SDL's pixels).
  static void Area(int& x, int& y, int& width, int& height);

  // The safe area in screen pixels, y up from the bottom: the screen minus the configured top inset
  // that stands in for a notch.
  static UiRect SafeArea();
  static bool HasNotch() { return SafeArea().height < static_cast<float>(Height()); }

  // Input positions are canvas pixels (1080x1920, top left); these are output pixels.
  static Vec2 PointerToOutput(Vec2 canvasPixels);

  static void SetSizeOverride(int width, int height);
};

}  // namespace engine
