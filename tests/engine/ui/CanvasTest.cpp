/*
 * Tests how canvases map to the screen and how their elements are placed, ordered and hit. Scaling
 * is checked first as a plain function, then through root canvases whose rectangles are read back
 * in reference units. Later tests place children by anchors and pivot, raycast through overlapping
 * canvases, and combine group alpha and interactable flags down the hierarchy. Most results are
 * read straight after a change, without running a frame.
 */
#include <gtest/gtest.h>

#include "engine/platform/RunConfig.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiSystem.h"
#include "tests/engine/ui/UiTestSupport.h"

using namespace engine;

namespace {
struct CanvasTest : enginetest::UiFixture, ::testing::Test {};
}  // namespace

// The factor is (w / refW)^(1 - match) * (h / refH)^match. For 1536x2048 the ratios are 1.4222 and
// 1.0667, and match 0.5 gives the square root of their product, 1.2317. At 540x960 both ratios are
// 0.5, so match makes no difference.
TEST(CanvasScalerTest, ScaleFollowsWidthHeightOrTheirLogBlend) {
  struct Case {
    float w, h, match, factor;
  };
  const Case cases[] = {
      {1080, 1920, 0.0f, 1.0f},       {540, 960, 0.7f, 0.5f},         {1080, 2340, 0.0f, 1.0f},
      {1080, 2340, 1.0f, 1.21875f},   {1536, 2048, 0.0f, 1.4222222f}, {1536, 2048, 1.0f, 1.0666667f},
      {1536, 2048, 0.5f, 1.2316805f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.w << "x" << c.h << " match " << c.match);
    EXPECT_NEAR(CanvasScaler::ScaleFactor({c.w, c.h}, {1080, 1920}, c.match), c.factor, 1e-5f);
  }
  // A zero width would give a factor of 0, and canvas sizes are the screen size divided by the
  // factor; the answer is 1 instead.
  EXPECT_EQ(CanvasScaler::ScaleFactor({0, 1920}, {1080, 1920}, 0.0f), 1.0f);
}

TEST_F(CanvasTest, RootCanvasCoversTheScreenInReferenceUnits) {
  GameObject* canvas = MakeCanvas();
  UiScreen::SetSizeOverride(1080, 2340);
  EXPECT_NEAR(RequireRect(*canvas).Size().x, 1080.0f, 1e-3f);
  EXPECT_NEAR(RequireRect(*canvas).Size().y, 2340.0f, 1e-3f);
  // Matching the height fixes it at 1920 units, and the width shrinks to 1080 / 1.21875, about
  // 886.
  canvas->GetComponent<CanvasScaler>()->matchWidthOrHeight = 1.0f;
  EXPECT_NEAR(RequireRect(*canvas).Size().x, 1080.0f / 1.21875f, 1e-2f);
  EXPECT_NEAR(RequireRect(*canvas).Size().y, 1920.0f, 1e-3f);
}

TEST_F(CanvasTest, AnchorsPivotAndSizePlaceAChildInItsParent) {
  GameObject* canvas = MakeCanvas();
  GameObject* panel = MakeElement(canvas, {100, 0}, {400, 200});
  GameObject* child = MakeElement(panel, {0, 0}, {0, 0});
  auto& rect = RequireRect(*child);
  // Stretched across the top half with 10 units of margin, pivot at the top left.
  rect.anchorMin = {0, 0.5f};
  rect.anchorMax = {1, 1};
  rect.pivot = {0, 1};
  rect.sizeDelta = {-20, -20};
  rect.anchoredPosition = {10, -10};
  // The size is the anchor span of the parent plus sizeDelta: 400 * 1 - 20 = 380 and 200 * 0.5 -
  // 20 = 80.
  EXPECT_EQ(rect.Size(), (Vec2{380, 80}));
  Vec2 corners[4];
  rect.ScreenCorners(corners);
  // Panel spans x 440..840 and y 860..1060 on screen (y down); the child sits 10 in from its top left.
  EXPECT_NEAR(corners[3].x, 450.0f, 1e-3f);
  EXPECT_NEAR(corners[3].y, 870.0f, 1e-3f);
  EXPECT_NEAR(corners[1].x, 830.0f, 1e-3f);
  EXPECT_NEAR(corners[1].y, 950.0f, 1e-3f);
  // Scale and rotation of the object apply around the pivot.
  panel->GetTransform().SetLocalScale({0.5f, 0.5f, 0.0f});
  EXPECT_TRUE(RequireRect(*panel).ContainsScreenPoint({640 + 90, 960}));
  EXPECT_FALSE(RequireRect(*panel).ContainsScreenPoint({640 + 110, 960}));
}

TEST_F(CanvasTest, TopmostTargetGoesByCanvasOrderThenHierarchy) {
  GameObject* high = MakeCanvas(5, "High");
  GameObject* low = MakeCanvas(0, "Low");
  Image* front = MakeImage(high, {0, 0}, {200, 200}, "front");
  Image* back = MakeImage(low, {0, 0}, {400, 400}, "back");
  Image* laterSibling = MakeImage(low, {150, 0}, {100, 100}, "later");
  UiSystem& ui = UiSystem::Of(scene);
  EXPECT_EQ(ui.Raycast(At({0, 0})), &front->Object());
  // Both low images cover x = 150; the later sibling lies on top and wins.
  EXPECT_EQ(ui.Raycast(At({150, 0})), &laterSibling->Object());
  EXPECT_EQ(ui.Raycast(At({0, 150})), &back->Object());
  EXPECT_EQ(ui.Raycast(At({300, 0})), nullptr);

  // Not a raycast target, a disabled canvas, or a group that lets rays through: the pointer passes.
  front->raycastTarget = false;
  EXPECT_EQ(ui.Raycast(At({0, 0})), &back->Object());
  front->raycastTarget = true;
  high->GetComponent<Canvas>()->SetEnabled(false);
  EXPECT_EQ(ui.Raycast(At({0, 0})), &back->Object());
  // The high canvas is still disabled here, so this group takes away the last thing that could be
  // hit.
  low->AddComponent<CanvasGroup>()->blocksRaycasts = false;
  EXPECT_EQ(ui.Raycast(At({0, 0})), nullptr);
  EXPECT_FALSE(Input::IsPointerOverUi());
}

TEST_F(CanvasTest, PointerOverInterfaceTestIsFed) {
  MakeCanvas();
  Image* image = MakeImage(scene.Find("Canvas"), {0, 0}, {100, 100});
  (void)image;
  // A move without a press is enough, but the flag changes only once a frame has handled it.
  Input::QueuePointerMove(At({0, 0}));
  Frames(1);
  EXPECT_TRUE(Input::IsPointerOverUi());
  Input::QueuePointerMove(At({200, 0}));
  Frames(1);
  EXPECT_FALSE(Input::IsPointerOverUi());
}

TEST_F(CanvasTest, CanvasesAddedAtRunTimeDrawInSortingOrder) {
  GameObject* a = MakeCanvas(3, "A");
  GameObject* b = MakeCanvas(-1, "B");
  GameObject* nested = scene.CreateObject("Nested", a);
  nested->AddComponent<Canvas>()->sortingOrder = 10;
  // The nested canvas is drawn as part of its parent, and its order of 10 has no effect until
  // overrideSorting is set. The list runs from the bottom to the top.
  std::vector<Canvas*> order = UiSystem::Of(scene).DrawOrder();
  ASSERT_EQ(order.size(), 2u);
  EXPECT_EQ(&order[0]->Object(), b);
  EXPECT_EQ(&order[1]->Object(), a);
  nested->GetComponent<Canvas>()->overrideSorting = true;
  order = UiSystem::Of(scene).DrawOrder();
  ASSERT_EQ(order.size(), 3u);
  EXPECT_EQ(&order[2]->Object(), nested);
}

TEST_F(CanvasTest, CanvasGroupsMultiplyAlphaAndAndInteractableDownTheTree) {
  GameObject* canvas = MakeCanvas();
  GameObject* panel = MakeElement(canvas, {}, {100, 100});
  GameObject* leaf = MakeElement(panel, {}, {10, 10});
  canvas->AddComponent<CanvasGroup>()->alpha = 0.5f;
  auto* group = panel->AddComponent<CanvasGroup>();
  group->alpha = 0.5f;
  // A child's true cannot undo a parent's false, as the check after the next change shows.
  leaf->AddComponent<CanvasGroup>()->interactable = true;
  EXPECT_FLOAT_EQ(CanvasGroup::AlphaAt(*leaf), 0.25f);
  EXPECT_TRUE(CanvasGroup::InteractableAt(*leaf));
  group->interactable = false;
  EXPECT_FALSE(CanvasGroup::InteractableAt(*leaf));
  // A disabled group drops out entirely: its false no longer blocks and its 0.5 no longer
  // multiplies, which leaves the canvas's 0.5.
  group->SetEnabled(false);
  EXPECT_TRUE(CanvasGroup::InteractableAt(*leaf));
  EXPECT_FLOAT_EQ(CanvasGroup::AlphaAt(*leaf), 0.5f);
}

TEST_F(CanvasTest, SafeAreaLeavesOutTheConfiguredTopInset) {
  UiScreen::SetSizeOverride(1080, 2340);
  EXPECT_FALSE(UiScreen::HasNotch());
  RunConfig::Set(UiScreen::SAFE_TOP_KEY, "90");
  const UiRect safe = UiScreen::SafeArea();
  // The inset shortens the height, 2340 - 90 = 2250, while y stays 0, because this rectangle is
  // measured from the bottom.
  EXPECT_EQ(safe, (UiRect{0, 0, 1080, 2250}));
  EXPECT_TRUE(UiScreen::HasNotch());
  // The setting is shared by the whole process, so it is put back to keep a notch out of later
  // tests.
  RunConfig::Set(UiScreen::SAFE_TOP_KEY, "0");
}
