/*
 * Drives a button with queued pointer events and checks clicks, tints and pointer notices. The
 * fixture builds a 300 by 120 button at the canvas centre with a smaller image on top, and counts
 * clicks through onClick. Helpers such as Tap, Press, MoveTo and Release play the gesture, after
 * which the tests look at the counter, the image tint or a log kept by a second component on the
 * same object.
 */
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ScrollRect.h"
#include "tests/engine/ui/UiTestSupport.h"

using namespace engine;

namespace {

// Records the pointer notices in the order they arrive; the up entry also keeps whether the
// release still counted as a click.
class PointerLog : public Component {
 public:
  std::vector<std::string> lines;
  void OnPressDown(const PointerEvent&) override { lines.push_back("down"); }
  void OnPressUp(const PointerEvent& e) override { lines.push_back(e.eligibleForClick ? "up+click" : "up"); }
  void OnHoverBegin(const PointerEvent&) override { lines.push_back("enter"); }
  void OnHoverEnd(const PointerEvent&) override { lines.push_back("exit"); }
};

struct ButtonTest : enginetest::UiFixture, ::testing::Test {
  // The members below initialise in declaration order and each builds on an earlier one, so they
  // must not be reordered.
  GameObject* canvas = MakeCanvas();
  Image* image = MakeImage(canvas, {0, 0}, {300, 120}, "Button");
  Button* button = image->Object().AddComponent<Button>();
  GameObject* label = MakeElement(&image->Object(), {0, 0}, {200, 60}, "Label");
  int clicks = 0;
  ButtonTest() {
    label->AddComponent<Image>();  // a child that is hit first must still press the button
    button->onClick.Connect([this] { ++clicks; });
  }
};

}  // namespace

TEST_F(ButtonTest, ATapClicksOnceAndCodeCanRebindAndRaise) {
  Tap({0, 0});
  EXPECT_EQ(clicks, 1);
  Frames(3);
  EXPECT_EQ(clicks, 1);
  int rebound = 0;
  button->onClick.RemoveAllListeners();
  button->onClick.Connect([&] { ++rebound; });
  button->onClick.Raise();
  Tap({100, 0});
  EXPECT_EQ(clicks, 1);
  // One from Raise and one from the tap; clicks stays at 1 because its listener was removed.
  EXPECT_EQ(rebound, 2);
}

TEST_F(ButtonTest, PressAndReleaseInOneFrameStillClick) {
  Input::QueuePointerDown(At({0, 0}));
  Input::QueuePointerUp(At({0, 0}));
  // Both events are handled in this one frame, so the press must not be lost when the release
  // follows at once.
  Frames(1);
  EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, NoClickWhenDisabledInAClosedGroupOrReleasedElsewhere) {
  button->interactable = false;
  Tap({0, 0});
  EXPECT_EQ(clicks, 0);
  button->interactable = true;

  // A transparent, closed group: still hit (it blocks), never clicked.
  auto* group = canvas->AddComponent<CanvasGroup>();
  group->alpha = 0.0f;
  group->interactable = false;
  Tap({0, 0});
  EXPECT_EQ(clicks, 0);
  group->interactable = true;
  group->alpha = 1.0f;

  Press({0, 0});
  // The button reaches 150 units from its centre, so 400 is well outside it.
  MoveTo({400, 0});
  Release({400, 0});
  EXPECT_EQ(clicks, 0);
  // Slid off and back on before letting go: the press is still its own.
  Press({0, 0});
  MoveTo({400, 0});
  MoveTo({0, 0});
  Release({0, 0});
  EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, DisabledAndPressedLooksTintTheTargetGraphic) {
  Frames(1);
  EXPECT_EQ(image->Tint(), button->normalColor);
  Press({0, 0});
  EXPECT_EQ(image->Tint(), button->pressedColor);
  // The pressed look goes away as soon as the pointer leaves, although the press is still held.
  MoveTo({400, 0});
  EXPECT_EQ(image->Tint(), button->normalColor);
  Release({400, 0});
  button->interactable = false;
  Frames(1);
  EXPECT_EQ(image->Tint(), button->disabledColor);
}

TEST_F(ButtonTest, HoverNoticesFollowTouchRules) {
  auto* log = image->Object().AddComponent<PointerLog>();
  Input::QueuePointerMove(At({0, 0}));
  Frames(2);
  EXPECT_TRUE(log->lines.empty());  // no hover without a press
  Press({0, 0});
  MoveTo({400, 0});
  MoveTo({0, 0});
  Release({0, 0});
  // A touch has no resting pointer, so enter comes just before down and the final exit just after
  // up. The inner exit and enter come from sliding off and back.
  EXPECT_EQ(log->lines, (std::vector<std::string>{"enter", "down", "exit", "enter", "up+click", "exit"}));
}

TEST_F(ButtonTest, ADragTakesThePressAwayFromAButtonInAScrollView) {
  GameObject* view = MakeElement(canvas, {0, 0}, {600, 600}, "View");
  view->SetAsFirstSibling();
  auto* scroll = view->AddComponent<ScrollRect>();
  GameObject* content = MakeElement(view, {0, 0}, {600, 1200}, "Content");
  // The content is twice as high as the view, which leaves it room to scroll.
  scroll->content = content->GetComponent<RectTransform>();
  image->Object().SetParent(content, false);
  Press({0, 0});
  MoveTo({0, 30});
  MoveTo({0, 60});
  Release({0, 60});
  // The release is still over the button's area, so the lost click is due to the drag.
  EXPECT_EQ(clicks, 0);
  EXPECT_GT(content->GetComponent<RectTransform>()->anchoredPosition.y, 20.0f);
}
