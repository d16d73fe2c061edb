#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/TweenTargets.h"
#include "engine/ui/UiMath.h"

namespace engine {

class Canvas;

// The rectangle of an interface element inside its parent's: anchors (fractions of the parent's
// rectangle), a pivot (fraction of its own), the pivot's offset from the anchors and the size beyond the
// anchors' span. Scale and z rotation come from the object's Transform; its position is not used.
// Interface space has y up.
class RectTransform : public Component, public IPositionTarget {
 public:
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 anchoredPosition{};
  Vec2 sizeDelta{100.0f, 100.0f};

  // The rectangle in its own space, the pivot at the origin.
  UiRect Rect() const;
  Vec2 Size() const { return Rect().Size(); }
  // Sets the size keeping the anchors.
  void SetSize(Vec2 size);
  void SetWidth(float width);
  void SetHeight(float height);
  void SetAnchors(Vec2 min, Vec2 max) {
    anchorMin = min;
    anchorMax = max;
  }
  // Anchors at the parent's corners, no offsets: the element fills its parent.
  void Stretch();

  // Own space to output pixels.
  Matrix2D LocalToScreen() const;
  // Output pixels to own space; false when the element is squashed flat.
  bool ScreenToLocal(Vec2 screen, Vec2& local) const;
  bool ContainsScreenPoint(Vec2 screen) const;
  // The four corners in output pixels, counter-clockwise from the lower left.
  void ScreenCorners(Vec2 out[4]) const;

  RectTransform* ParentRect() const;
  Canvas* OwnCanvas() const;

  Vec3 TweenPosition() const override { return {anchoredPosition.x, anchoredPosition.y, 0.0f}; }
  void SetTweenPosition(Vec3 p) override { anchoredPosition = {p.x, p.y}; }

 private:
  // Where the pivot lies in the parent's space, and the own size.
  void Placement(Vec2& pivotInParent, Vec2& size) const;
};

// The element's rectangle transform, added when the object has none yet.
RectTransform& RequireRect(GameObject& object);

}  // namespace engine
