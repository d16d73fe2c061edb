#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Math.h"
#include "engine/ui/UiMath.h"

namespace engine {

// The root of a tree of interface elements drawn over the world. A root canvas covers the screen; a
// canvas inside another draws as part of it unless it overrides the sorting. Disabling the component
// hides its elements and takes them out of pointer tests.
class Canvas : public Component {
 public:
  int sortingOrder = 0;
  bool overrideSorting = false;

  void OnCreate() override;

  bool IsRootCanvas() const;
  // Draws on its own, ordered by its sorting order, rather than inside its parent canvas.
  bool IsDrawRoot() const { return IsRootCanvas() || overrideSorting; }
  Canvas* RootCanvas();

  // Of the root canvas: screen pixels per canvas unit, and the canvas size in units.
  float ScaleFactor() const;
  Vec2 CanvasSize() const;
  // A root canvas's space (origin at the screen centre, y up) to output pixels.
  Matrix2D CanvasToScreen() const;
};

}  // namespace engine
