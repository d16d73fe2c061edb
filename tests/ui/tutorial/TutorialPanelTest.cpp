/*
 * Checks the tutorial panel and the layer that dims the screen around chosen objects. The panel
 * tests create the prefab and sample the card's height and the background's alpha as frames pass,
 * from the slide-in to the removal after OK. The grey-out tests build a small screen from JSON and
 * compare canvas sorting orders before and after the calls; those orders are read one frame after
 * a call, the fade's end after 0.6 s.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "../panels/PanelTestSupport.h"
#include "engine/data/Template.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/tutorial/TutorialController.h"
#include "ui/tutorial/TutorialGreyOut.h"

namespace {

class TutorialPanelTest : public paneltest::PanelFixture {
 protected:
  // Keeps the panel in `root`, which Alpha and CardY read, so it has to run before them. They may
  // not be used once the panel has been removed.
  engine::GameObject* Make() {
    root = engine::Instantiate("Prefabs/UI/UI_Tutorial_Hostages");
    return root;
  }
  float Alpha() const { return root->FindChild("Background")->GetComponent<engine::Image>()->color.a; }
  float CardY() const {
    return root->FindChild("Card")->GetComponent<engine::RectTransform>()->anchoredPosition.y;
  }
  engine::GameObject* root = nullptr;
};

// It slides in over the darkened screen and stays until OK, which slides it out from where it shows
// and removes the whole panel.
TEST_F(TutorialPanelTest, SlidesInWaitsForOkAndSlidesOut) {
  ASSERT_NE(Make(), nullptr);
  EXPECT_EQ(log.Errors(), 0) << LastLog();
  EXPECT_EQ(Alpha(), 0.0f);
  EXPECT_EQ(CardY(), -2000.0f);
  // The card ends at exactly 0, so its final place cannot show the overshoot; the highest point
  // over all frames can.
  float highest = -2000.0f;
  for (int frame = 0; frame < 60; ++frame) {
    Frames(1);
    highest = std::max(highest, CardY());
  }
  EXPECT_GT(highest, 0.0f) << "out-back overshoots its place";
  EXPECT_EQ(CardY(), 0.0f);
  EXPECT_EQ(Alpha(), 0.8f);
  Seconds(5.0f);
  // Taken while the panel exists: `root` dangles after the removal, while the handle turns false.
  const engine::ObjectRef panel = root->Handle();
  ASSERT_TRUE(panel) << "it waits for the player";

  // Goes through a point on the screen, so the button has to receive the touch there; the next
  // test calls the handler directly.
  Tap({0, -250});
  Frames(1);
  // The card first rises a little from 0 before it leaves, while the background is already fading.
  EXPECT_GT(CardY(), 0.0f);
  EXPECT_LT(Alpha(), 0.8f);
  Frames(14);
  ASSERT_TRUE(panel) << "0.3 s on the way out";
  // 1 + 14 + 5 = 20 frames, about 0.33 s, just past the 0.3 s way out.
  Frames(5);
  EXPECT_FALSE(panel);
}

// OK pressed while the panel is still coming in starts the way out from the shown values.
TEST_F(TutorialPanelTest, AnEarlyOkLeavesFromTheShownPlace) {
  ASSERT_NE(Make(), nullptr);
  Frames(3);
  root->GetComponent<TutorialController>()->OnOkButtonPressed();
  Frames(1);
  EXPECT_GE(CardY(), 0.0f);
  EXPECT_GT(Alpha(), 0.7f);
}

class GreyOutTest : public paneltest::PanelFixture {
 protected:
  // A has its own canvas at order 3 while B and C have none, which covers both kinds of lifted
  // object. Dim lies at 10, the order the lifted ones must exceed.
  GreyOutTest() {
    screen = Build(R"({"name": "Screen", "components": [{"type": "Canvas", "sortingOrder": 0}], "children": [
        {"name": "Dim", "components": [{"type": "Canvas", "sortingOrder": 10, "overrideSorting": true},
                                       {"type": "CanvasGroup", "alpha": 0, "blocksRaycasts": false},
                                       {"type": "TutorialGreyOut"}]},
        {"name": "A", "components": [{"type": "Canvas", "sortingOrder": 3, "overrideSorting": true}]},
        {"name": "B"}, {"name": "C"}]})");
    Frames(1);
    greyOut = screen->FindChild("Dim")->GetComponent<TutorialGreyOut>();
  }
  engine::ObjectRef Obj(const char* name) { return screen->FindChild(name); }
  // Gives null for an object without a Canvas. The tests use this to see canvases being added and
  // removed, so the lookup is repeated after each change.
  engine::Canvas* CanvasOf(const char* name) {
    return screen->FindChild(name)->GetComponent<engine::Canvas>();
  }
  engine::CanvasGroup* Group() { return screen->FindChild("Dim")->GetComponent<engine::CanvasGroup>(); }
  engine::GameObject* screen = nullptr;
  TutorialGreyOut* greyOut = nullptr;
};

TEST_F(GreyOutTest, LiftsTheListAboveTheDimLayerAndPutsItBack) {
  // The place in the list sets the order above Dim: 10 + 1 for A, 10 + 2 for B, 10 + 3 for C. B
  // and C get a canvas for it.
  greyOut->GreyoutExceptObjects({Obj("A"), Obj("B"), Obj("C")});
  Frames(1);
  EXPECT_EQ(CanvasOf("A")->sortingOrder, 11);
  ASSERT_NE(CanvasOf("B"), nullptr);
  EXPECT_EQ(CanvasOf("B")->sortingOrder, 12);
  EXPECT_EQ(CanvasOf("C")->sortingOrder, 13);
  EXPECT_TRUE(Group()->blocksRaycasts);
  Seconds(0.6f);
  EXPECT_EQ(Group()->alpha, 1.0f);

  greyOut->RevertOrderInLayer();
  EXPECT_FALSE(Group()->blocksRaycasts) << "touches pass while it fades out";
  Frames(1);
  // A returns to the order it had before, while B and C lose the canvas that was added for the
  // lift.
  EXPECT_EQ(CanvasOf("A")->sortingOrder, 3);
  EXPECT_EQ(CanvasOf("B"), nullptr);
  EXPECT_EQ(CanvasOf("C"), nullptr);
  Seconds(0.6f);
  EXPECT_EQ(Group()->alpha, 0.0f);
}

// A second grey-out undoes the first; an object in both lists stays lifted.
TEST_F(GreyOutTest, ASecondGreyOutLeavesOnlyItsOwnListLifted) {
  greyOut->GreyoutExceptObjects({Obj("A"), Obj("B")});
  Frames(1);
  // B is first in the new list, so it moves from 12 to 11. A is no longer listed and has to fall
  // back to 3.
  greyOut->GreyoutExceptObjects({Obj("B"), Obj("C")});
  Frames(1);
  EXPECT_EQ(CanvasOf("A")->sortingOrder, 3);
  ASSERT_NE(CanvasOf("B"), nullptr);
  EXPECT_EQ(CanvasOf("B")->sortingOrder, 11);
  ASSERT_NE(CanvasOf("C"), nullptr);
  EXPECT_EQ(CanvasOf("C")->sortingOrder, 12);
  Seconds(0.6f);
  EXPECT_EQ(Group()->alpha, 1.0f) << "the fade-in started last wins";
}

}  // namespace
