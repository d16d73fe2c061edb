/*
 * Checks where layout groups put their children inside a 500 by 300 panel. Tests add a group and
 * some children, trigger a rebuild either directly or by running a frame, and read each child's
 * place through Slot. The expected rectangles follow from padding, spacing, alignment and child
 * sizes.
 */
#include <gtest/gtest.h>

#include "engine/ui/LayoutGroup.h"
#include "tests/engine/ui/UiTestSupport.h"

using namespace engine;

namespace {

struct LayoutTest : enginetest::UiFixture, ::testing::Test {
  GameObject* canvas = MakeCanvas();
  GameObject* panel = MakeElement(canvas, {0, 0}, {500, 300}, "Panel");

  // Children start far from any expected slot, so a correct position can only come from the
  // layout.
  GameObject* Child(Vec2 size) { return MakeElement(panel, {999, 999}, size, "Child"); }
  // The child's rectangle from the panel's top left, y down: {left, top, width, height}.
  static UiRect Slot(GameObject* panelObject, GameObject* child) {
    Vec2 corners[4];
    RequireRect(*child).ScreenCorners(corners);
    Vec2 origin[4];
    RequireRect(*panelObject).ScreenCorners(origin);
    return {corners[3].x - origin[3].x, corners[3].y - origin[3].y, corners[1].x - corners[3].x,
            corners[1].y - corners[3].y};
  }
};

}  // namespace

TEST_F(LayoutTest, VerticalGroupStacksWithPaddingSpacingAndAlignment) {
  auto* group = panel->AddComponent<VerticalLayoutGroup>();
  group->padding = {10, 10, 20, 0};
  group->spacing = 5;
  group->childAlignment = TextAnchor::UpperCenter;
  GameObject* a = Child({100, 40});
  GameObject* b = Child({200, 60});
  GameObject* hidden = Child({50, 50});
  hidden->SetActive(false);
  LayoutRebuilder::ForceRebuildLayoutImmediate(RequireRect(*panel));
  // Centred between the side paddings: 10 + (480 - 100) / 2 = 200. The next child starts at 20 +
  // 40 + 5 = 65.
  EXPECT_EQ(Slot(panel, a), (UiRect{200, 20, 100, 40}));
  EXPECT_EQ(Slot(panel, b), (UiRect{150, 65, 200, 60}));
  // Widest child plus side padding is 220; the height is 20 + 40 + 5 + 60 = 125. The inactive
  // child adds neither its size nor a spacing.
  EXPECT_EQ(group->PreferredSize(), (Vec2{220, 125}));
}

TEST_F(LayoutTest, HorizontalGroupControlsAndExpandsChildren) {
  auto* group = panel->AddComponent<HorizontalLayoutGroup>();
  group->spacing = 20;
  group->childAlignment = TextAnchor::MiddleRight;
  GameObject* a = Child({50, 50});
  GameObject* b = Child({70, 30});
  LayoutRebuilder::ForceRebuildLayoutImmediate(RequireRect(*panel));
  // Packed to the right, each centred on the cross axis.
  EXPECT_EQ(Slot(panel, a), (UiRect{360, 125, 50, 50}));
  EXPECT_EQ(Slot(panel, b), (UiRect{430, 135, 70, 30}));

  group->childControlWidth = group->childForceExpandWidth = true;
  group->childControlHeight = true;
  LayoutRebuilder::ForceRebuildLayoutImmediate(RequireRect(*panel));
  // The width left after the spacing is shared equally, (500 - 20) / 2 = 240, replacing the
  // children's own sizes.
  EXPECT_EQ(Slot(panel, a), (UiRect{0, 0, 240, 300}));
  EXPECT_EQ(Slot(panel, b), (UiRect{260, 0, 240, 300}));
}

TEST_F(LayoutTest, GridFillsRowsAndFitterSizesTheContent) {
  auto* grid = panel->AddComponent<GridLayoutGroup>();
  grid->cellSize = {100, 80};
  grid->spacing = {10, 10};
  grid->padding = {5, 5, 5, 5};
  std::vector<GameObject*> cells;
  for (int i = 0; i < 5; ++i) cells.push_back(Child({1, 1}));
  auto* fitter = panel->AddComponent<ContentSizeFitter>();
  fitter->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
  LayoutRebuilder::ForceRebuildLayoutImmediate(RequireRect(*canvas));
  // 500 wide fits 4 columns of 100 with 10 between; 2 rows.
  EXPECT_EQ(Slot(panel, cells[0]), (UiRect{5, 5, 100, 80}));
  // Three steps of 100 + 10 after the padding: 5 + 330 = 335. A fifth column would need 540.
  EXPECT_EQ(Slot(panel, cells[3]), (UiRect{335, 5, 100, 80}));
  EXPECT_EQ(Slot(panel, cells[4]), (UiRect{5, 95, 100, 80}));
  // The fitter sets the height to 5 + 80 + 10 + 80 + 5 = 180 and leaves the width alone.
  EXPECT_EQ(RequireRect(*panel).Size(), (Vec2{500, 180}));
}

TEST_F(LayoutTest, LayoutsAreRebuiltBeforeTheNextFrameUses) {
  auto* group = panel->AddComponent<VerticalLayoutGroup>();
  GameObject* a = Child({100, 40});
  Frames(1);
  EXPECT_EQ(Slot(panel, a), (UiRect{0, 0, 100, 40}));
  // Nothing asks for a rebuild here; the next frame must pick up both the new padding and the new
  // child.
  group->padding.top = 30;
  GameObject* b = Child({100, 40});
  Frames(1);
  EXPECT_EQ(Slot(panel, a), (UiRect{0, 30, 100, 40}));
  EXPECT_EQ(Slot(panel, b), (UiRect{0, 70, 100, 40}));
}
