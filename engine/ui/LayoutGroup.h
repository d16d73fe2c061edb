#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Math.h"
#include "engine/ui/TextLayout.h"

namespace engine {

class RectTransform;

struct RectOffset {
  float left = 0.0f, right = 0.0f, top = 0.0f, bottom = 0.0f;
};

// Places the active children of its element. Children are anchored at the group's top left while it
// drives them. Layouts are rebuilt every frame before the pointer and the drawing; code that needs the
// positions at once calls LayoutRebuilder::ForceRebuildLayoutImmediate.
class LayoutGroup : public Component {
 public:
  RectOffset padding;
  TextAnchor childAlignment = TextAnchor::UpperLeft;

  void OnCreate() override;
  virtual void SetLayout() = 0;
  // The size the children ask for, padding included (content size fitters use it).
  virtual Vec2 PreferredSize() const = 0;

 protected:
  std::vector<RectTransform*> LayoutChildren() const;
  // Puts a child's rectangle at (x, y) from the group's top left (y down), of the given size.
  void Place(RectTransform& child, float x, float y, float width, float height) const;
  Vec2 InnerSize() const;
  float AlignX() const { return (static_cast<int>(childAlignment) % 3) * 0.5f; }
  float AlignY() const { return (static_cast<int>(childAlignment) / 3) * 0.5f; }
};

// A row (horizontal) or column (vertical) with spacing. Control: the group sets the children's size along
// that axis (with expand: an equal share of the room; along the cross axis: the full room). Expand
// without control: equal slots, each child aligned in its own slot.
class LinearLayoutGroup : public LayoutGroup {
 public:
  float spacing = 0.0f;
  bool childControlWidth = false;
  bool childControlHeight = false;
  bool childForceExpandWidth = false;
  bool childForceExpandHeight = false;

  void SetLayout() override;
  Vec2 PreferredSize() const override;

 protected:
  explicit LinearLayoutGroup(bool vertical) : vertical_(vertical) {}

 private:
  bool vertical_;
};

class HorizontalLayoutGroup : public LinearLayoutGroup {
 public:
  HorizontalLayoutGroup() : LinearLayoutGroup(false) {}
};

class VerticalLayoutGroup : public LinearLayoutGroup {
 public:
  VerticalLayoutGroup() : LinearLayoutGroup(true) {}
};

// Cells of one size, filled row by row from the top left.
class GridLayoutGroup : public LayoutGroup {
 public:
  enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };
  Vec2 cellSize{100.0f, 100.0f};
  Vec2 spacing{};
  Constraint constraint = Constraint::Flexible;
  int constraintCount = 2;

  void SetLayout() override;
  Vec2 PreferredSize() const override;

 private:
  void Grid(int count, int& columns, int& rows) const;
};

// Sizes its element to what its layout group (or its text) asks for, on the chosen axes.
class ContentSizeFitter : public Component {
 public:
  enum class FitMode { Unconstrained, PreferredSize };
  FitMode horizontalFit = FitMode::Unconstrained;
  FitMode verticalFit = FitMode::Unconstrained;

  void OnCreate() override;
  void Fit();
};

class LayoutRebuilder {
 public:
  // Fitters and groups under `root`: sizes from the leaves up, then positions from the top down.
  static void ForceRebuildLayoutImmediate(RectTransform& root);
  // Layouts are rebuilt every frame anyway; kept for code that says it wants one.
  static void MarkLayoutForRebuild(RectTransform& /*rect*/) {}
};

}  // namespace engine
