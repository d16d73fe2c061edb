#include <gtest/gtest.h>

#include "engine/ui/ScrollRect.h"
#include "engine/ui/ScrollSnap.h"
#include "engine/ui/UiSystem.h"
#include "tests/engine/ui/UiTestSupport.h"

using namespace engine;

namespace {

struct SnapTest : enginetest::UiFixture, ::testing::Test {
  GameObject* canvas = MakeCanvas();
  GameObject* view = MakeElement(canvas, {0, 0}, {800, 600}, "View");
  GameObject* pages = MakeElement(view, {0, 0}, {800, 600}, "Pages");
  ScrollSnap* snap = nullptr;
  SnapTest() {
    for (int i = 0; i < 3; ++i) MakeImage(pages, {}, {10, 10}, "Page");
    snap = view->AddComponent<ScrollSnap>();
    Frames(1);
  }
  float ContentX() const { return RequireRect(*pages).anchoredPosition.x; }
  // A drag from the view's centre by dx over `frames` frames of 1/60 s, then a release.
  void Drag(float dx, int frames) {
    Press({0, 0});
    for (int i = 1; i <= frames; ++i) MoveTo({dx * i / frames, 0});
    Release({dx, 0});
  }
};

}  // namespace

TEST_F(SnapTest, PagesSitSideBySideAndSetPageJumps) {
  EXPECT_EQ(snap->PageCount(), 3);
  EXPECT_EQ(snap->GetPagesPositions(), (std::vector<float>{0, -800, -1600}));
  snap->SetPage(2);
  EXPECT_EQ(ContentX(), -1600.0f);
  snap->SetPage(7);  // clamped to the last page
  EXPECT_EQ(snap->CurrentPage(), 2);
}

TEST_F(SnapTest, ASlowDragLandsOnTheNearestPage) {
  Drag(-300, 40);  // under half a page, slowly: back to page 0
  Frames(120);
  EXPECT_EQ(snap->CurrentPage(), 0);
  EXPECT_EQ(ContentX(), 0.0f);
  Drag(-500, 40);  // past half a page
  EXPECT_TRUE(snap->IsMoving());
  Frames(120);
  EXPECT_EQ(snap->CurrentPage(), 1);
  EXPECT_EQ(ContentX(), -800.0f);
}

TEST_F(SnapTest, AFastShortSwipeTurnsOnePageEitherWay) {
  Drag(-150, 6);  // 0.1 s, well past the swipe distance
  Frames(120);
  EXPECT_EQ(snap->CurrentPage(), 1);
  Drag(150, 6);
  Frames(120);
  EXPECT_EQ(snap->CurrentPage(), 0);
  Drag(150, 6);  // nothing before the first page
  Frames(120);
  EXPECT_EQ(snap->CurrentPage(), 0);
  EXPECT_EQ(ContentX(), 0.0f);
}

TEST_F(SnapTest, LerpToPageMovesThereOverSomeFrames) {
  snap->LerpToPage(2);
  Frames(1);
  EXPECT_LT(ContentX(), 0.0f);
  EXPECT_GT(ContentX(), -1600.0f);
  Frames(200);
  EXPECT_EQ(ContentX(), -1600.0f);
  EXPECT_FALSE(snap->IsMoving());
}

namespace {

struct ScrollTest : enginetest::UiFixture, ::testing::Test {
  GameObject* canvas = MakeCanvas();
  GameObject* view = MakeElement(canvas, {0, 0}, {600, 400}, "View");
  GameObject* content = MakeElement(view, {0, 0}, {600, 1400}, "Content");
  ScrollRect* scroll = view->AddComponent<ScrollRect>();
  std::vector<Vec2> changes;
  ScrollTest() {
    view->AddComponent<Image>();  // what the pointer hits
    auto& rect = RequireRect(*content);
    rect.anchorMin = rect.anchorMax = {0.5f, 1.0f};
    rect.pivot = {0.5f, 1.0f};
    scroll->content = &rect;
    scroll->onValueChanged.Connect([this](Vec2 v) { changes.push_back(v); });
    Frames(1);
  }
  float ContentY() const { return RequireRect(*content).anchoredPosition.y; }
};

}  // namespace

TEST_F(ScrollTest, NormalisedPositionRunsFromTopOneToBottomZero) {
  EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 1.0f, 1e-4f);
  scroll->SetVerticalNormalizedPosition(0.0f);
  EXPECT_NEAR(ContentY(), 1000.0f, 1e-3f);
  scroll->SetVerticalNormalizedPosition(0.25f);
  EXPECT_NEAR(ContentY(), 750.0f, 1e-3f);
  Frames(1);
  ASSERT_FALSE(changes.empty());
  EXPECT_NEAR(changes.back().y, 0.25f, 1e-4f);
}

TEST_F(ScrollTest, DragMovesTheContentAndItCoastsAfterRelease) {
  Press({0, 0});
  for (int i = 1; i <= 10; ++i) MoveTo({0, 20.0f * i});
  const float released = ContentY();
  // The drag starts at the first move past the threshold (20), so the content trails the finger by that.
  EXPECT_NEAR(released, 180.0f, 1e-3f);
  Release({0, 200});
  Frames(10);
  EXPECT_GT(ContentY(), released + 10.0f);  // inertia
  Frames(300);
  EXPECT_FALSE(scroll->Velocity().SqrLength() > 0.0f);
}

TEST_F(ScrollTest, OverPulledContentSpringsBackAboveOne) {
  Press({0, 0});
  for (int i = 1; i <= 10; ++i) MoveTo({0, -30.0f * i});
  EXPECT_GT(scroll->VerticalNormalizedPosition(), 1.0f);
  EXPECT_GT(ContentY(), -290.0f);  // rubber band: less than the finger moved
  Release({0, -300});
  Frames(120);
  EXPECT_NEAR(ContentY(), 0.0f, 0.5f);
}

TEST_F(ScrollTest, RestartingTheDragKeepsFollowingTheFingerWithoutAJump) {
  Press({0, 0});
  for (int i = 1; i <= 5; ++i) MoveTo({0, 20.0f * i});
  // Code moves the content under the finger (re-laid-out column) and restarts the drag.
  RequireRect(*content).anchoredPosition.y += 300.0f;
  const float moved = ContentY();
  scroll->OnBeginDrag(UiSystem::Of(scene).CurrentPointerEvent());
  MoveTo({0, 120});
  EXPECT_NEAR(ContentY(), moved + 20.0f, 1e-3f);
  Release({0, 120});
}
