/*
 * Sizes and places the active children of an element as a row, a column or a grid, and fits
 * elements to their content. A rebuild walks the tree twice: SizePass works from the leaves up, so
 * a fitter measures children that already have their sizes, then PositionPass works from the root
 * down, so a group lays out its children inside its own settled size. The passes share their
 * results only through the RectTransforms, which groups read for sizes and overwrite through
 * Place.
 */
#include "engine/ui/LayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {

void LayoutGroup::OnCreate() {
  RequireRect(Object());
}

// Inactive and dying children are skipped, so they leave no gap. The order of Children() is the
// order of placement.
std::vector<RectTransform*> LayoutGroup::LayoutChildren() const {
  std::vector<RectTransform*> out;
  for (GameObject* child : Object().Children())
    if (child->ActiveSelf() && !child->IsDestroying())
      if (auto* rect = child->GetComponent<RectTransform>()) out.push_back(rect);
  return out;
}

Vec2 LayoutGroup::InnerSize() const {
  const Vec2 size = RequireRect(Object()).Size();
  return {size.x - padding.left - padding.right, size.y - padding.top - padding.bottom};
}

// Both anchors go to one point, which makes sizeDelta the full size, and y is negated because
// interface space runs up. A 100 by 40 child with a centred pivot placed at (10, 20) gets the
// anchoredPosition (60, -40).
void LayoutGroup::Place(RectTransform& child, float x, float y, float width, float height) const {
  child.anchorMin = child.anchorMax = {0.0f, 1.0f};
  child.sizeDelta = {width, height};
  child.anchoredPosition = {x + child.pivot.x * width, -(y + (1.0f - child.pivot.y) * height)};
}

void LinearLayoutGroup::SetLayout() {
  auto children = LayoutChildren();
  if (children.empty()) return;
  const Vec2 inner = InnerSize();
  const int n = static_cast<int>(children.size());
  const float room = vertical_ ? inner.y : inner.x;
  const float cross = vertical_ ? inner.x : inner.y;
  const bool control = vertical_ ? childControlHeight : childControlWidth;
  const bool expand = vertical_ ? childForceExpandHeight : childForceExpandWidth;
  const bool controlCross = vertical_ ? childControlWidth : childControlHeight;
  const float alignMain = vertical_ ? AlignY() : AlignX();
  const float alignCross = vertical_ ? AlignX() : AlignY();

  std::vector<float> sizes;
  float total = spacing * (n - 1);
  for (RectTransform* c : children) {
    const Vec2 s = c->Size();
    sizes.push_back(vertical_ ? s.y : s.x);
    total += sizes.back();
  }
  // Gaps are taken out before dividing: a room of 320 with spacing 10 and three children gives
  // (320 - 20) / 3 = 100 each.
  const float share = (room - spacing * (n - 1)) / n;
  float cursor = 0.0f;
  // The block as a whole moves by the leftover room: 300 of room, 200 used and centre alignment
  // start it at 50. When children overflow, the leftover is negative and a centred block sticks
  // out equally at both ends.
  if (!expand) cursor = (room - total) * alignMain;
  for (int i = 0; i < n; ++i) {
    RectTransform& c = *children[i];
    const Vec2 own = c.Size();
    float mainSize = sizes[i];
    float slot = mainSize;
    if (expand) {
      // An uncontrolled child larger than the share widens its slot, so the row can outgrow the
      // room. A controlled child takes the share, held at 0 when the spacing alone exceeds the
      // room.
      slot = std::max(share, control ? 0.0f : mainSize);
      if (control) mainSize = slot;
    }
    const float crossSize = controlCross ? cross : (vertical_ ? own.x : own.y);
    const float mainAt = cursor + (slot - mainSize) * alignMain;
    const float crossAt = (cross - crossSize) * alignCross;
    if (vertical_) {
      Place(c, padding.left + crossAt, padding.top + mainAt, crossSize, mainSize);
    } else {
      Place(c, padding.left + mainAt, padding.top + crossAt, mainSize, crossSize);
    }
    cursor += slot + spacing;
  }
}

Vec2 LinearLayoutGroup::PreferredSize() const {
  auto children = LayoutChildren();
  // The empty case is handled apart because size() - 1 is unsigned and would wrap to a huge
  // number.
  float along = children.empty() ? 0.0f : spacing * (children.size() - 1), across = 0.0f;
  for (RectTransform* c : children) {
    const Vec2 s = c->Size();
    along += vertical_ ? s.y : s.x;
    across = std::max(across, vertical_ ? s.x : s.y);
  }
  const float h = padding.left + padding.right, v = padding.top + padding.bottom;
  return vertical_ ? Vec2{across + h, along + v} : Vec2{along + h, across + v};
}

void GridLayoutGroup::Grid(int count, int& columns, int& rows) const {
  const Vec2 inner = InnerSize();
  switch (constraint) {
    case Constraint::FixedColumnCount:
      columns = std::max(1, constraintCount);
      // Rounds up so that a partly filled row counts: 7 children in 3 columns need (7 + 2) / 3 = 3
      // rows.
      rows = (count + columns - 1) / columns;
      break;
    case Constraint::FixedRowCount:
      rows = std::max(1, constraintCount);
      columns = (count + rows - 1) / rows;
      break;
    case Constraint::Flexible: {
      const float step = cellSize.x + spacing.x;
      // The last column needs no gap after it, so one spacing is added before dividing: 320 of
      // width with cells of 100 and gaps of 10 gives 330 / 110 = 3. The small extra keeps rounding
      // from losing a column that fits exactly.
      columns = step > 0.0f ? static_cast<int>(std::floor((inner.x + spacing.x + 0.001f) / step)) : count;
      columns = std::clamp(columns, 1, std::max(1, count));
      rows = (count + columns - 1) / columns;
      break;
    }
  }
}

void GridLayoutGroup::SetLayout() {
  auto children = LayoutChildren();
  if (children.empty()) return;
  int columns = 1, rows = 1;
  Grid(static_cast<int>(children.size()), columns, rows);
  // Alignment uses the columns really occupied, so two children in a five-column grid are centred
  // as a block of two.
  const int usedColumns = std::min(columns, static_cast<int>(children.size()));
  const Vec2 inner = InnerSize();
  const float blockW = usedColumns * cellSize.x + (usedColumns - 1) * spacing.x;
  const float blockH = rows * cellSize.y + (rows - 1) * spacing.y;
  const float x0 = padding.left + (inner.x - blockW) * AlignX();
  const float y0 = padding.top + (inner.y - blockH) * AlignY();
  for (std::size_t i = 0; i < children.size(); ++i) {
    const int col = static_cast<int>(i) % columns, row = static_cast<int>(i) / columns;
    Place(*children[i], x0 + col * (cellSize.x + spacing.x), y0 + row * (cellSize.y + spacing.y), cellSize.x,
          cellSize.y);
  }
}

Vec2 GridLayoutGroup::PreferredSize() const {
  const int n = static_cast<int>(LayoutChildren().size());
  int columns = 1, rows = 0;
  // In Flexible mode the column count follows the present width, so the height asked for depends
  // on it too.
  if (n > 0) Grid(n, columns, rows);
  columns = std::min(columns, std::max(n, 1));
  return {padding.left + padding.right + columns * cellSize.x + std::max(0, columns - 1) * spacing.x,
          padding.top + padding.bottom + rows * cellSize.y + std::max(0, rows - 1) * spacing.y};
}

void ContentSizeFitter::OnCreate() {
  RequireRect(Object());
}

// A layout group takes precedence over a text on the same object. With neither, the size stays as
// it was, as does an unconstrained axis.
void ContentSizeFitter::Fit() {
  if (horizontalFit == FitMode::Unconstrained && verticalFit == FitMode::Unconstrained) return;
  Vec2 preferred;
  if (auto* group = GetComponent<LayoutGroup>()) {
    preferred = group->PreferredSize();
  } else if (auto* text = GetComponent<Text>()) {
    preferred = text->PreferredSize();
  } else {
    return;
  }
  RectTransform& rect = RequireRect(Object());
  Vec2 size = rect.Size();
  if (horizontalFit == FitMode::PreferredSize) size.x = preferred.x;
  if (verticalFit == FitMode::PreferredSize) size.y = preferred.y;
  rect.SetSize(size);
}

namespace {

void SizePass(GameObject& o) {
  if (!o.ActiveSelf()) return;
  for (GameObject* child : o.Children()) SizePass(*child);
  // The group runs before the fitter because SetLayout may change the children's sizes that
  // PreferredSize then adds up.
  if (auto* group = o.GetComponent<LayoutGroup>(); group && group->Enabled()) group->SetLayout();
  if (auto* fitter = o.GetComponent<ContentSizeFitter>(); fitter && fitter->Enabled()) fitter->Fit();
}

// Groups are laid out again because a fitter or a parent group may have resized them since their
// first layout.
void PositionPass(GameObject& o) {
  if (!o.ActiveSelf()) return;
  if (auto* group = o.GetComponent<LayoutGroup>(); group && group->Enabled()) group->SetLayout();
  for (GameObject* child : o.Children()) PositionPass(*child);
}

}  // namespace

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& root) {
  SizePass(root.Object());
  PositionPass(root.Object());
}

}  // namespace engine
