/*
 * Drives the mode carousel's prefab with scripted drags and direct page calls, and checks where it
 * lands. A page change in the scroll view is passed on to the container, which fades the title and
 * makes the centred mode's button the active one, and to the dot row. Whether a mode can be played
 * depends on its catalogue's star price, the progress made and the unlock-all switch. Tests that
 * alter these do so before calling Build, which makes the carousel and waits until it is ready.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/tween/TweenSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/modes/MenuTestFixture.h"
#include "ui/modes/ScrollSnapRectExtended.h"
#include "ui/modes/UI_ScrollElement.h"
#include "ui/modes/UI_ScrollElementsContainer.h"
#include "ui/modes/UI_ScrollNav.h"

namespace {

using menutest::CatalogueText;
using menutest::UseCatalogue;

// The middle of the carousel's pages on the 1080x1920 canvas, in canvas pixels.
constexpr engine::Vec2 PAGES_CENTRE{540.0f, 990.0f};

class ModesCarousel : public menutest::MenuTestFixture {
 protected:
  // The carousel on a menu canvas, past its set-up wait.
  void Build() {
    carousel = engine::Instantiate("Prefabs/UI/UI_ModesCarousel", MenuCanvas());
    ASSERT_NE(carousel, nullptr);
    view = carousel->GetComponentInChildren<ScrollSnapRectExtended>();
    container = carousel->GetComponentInChildren<UI_ScrollElementsContainer>();
    elements = carousel->GetComponentsInChildren<UI_ScrollElement>(true);
    title = carousel->FindDeepChild("Title")->GetComponent<engine::Text>();
    ASSERT_TRUE(view && container && title);
    ASSERT_EQ(elements.size(), 3u);
    // The container is not ready at once: 12 frames pass before its init flag is checked. A failed
    // assertion here only returns from Build, and the calling test carries on.
    Seconds(0.2f);
    ASSERT_TRUE(container->_isInit);
    EXPECT_EQ(log.Errors(), 0) << (log.lines.empty() ? "" : log.lines.back().second);
  }
  // Mode values count from 1 and the list from 0, so this holds only while the prefab keeps its
  // elements in the order of the enum.
  UI_ScrollElement& Element(GameMode mode) { return *elements[static_cast<int>(mode) - 1]; }
  engine::GameObject& ButtonObject(GameMode mode) { return Element(mode).button.Get()->Object(); }
  float Scale(GameMode mode) { return ButtonObject(mode).GetTransform().LocalScale().x; }
  // The largest button scale over a second of frames.
  float PeakScale(GameMode mode) {
    float peak = 0.0f;
    // The scale is read before each step, so the first sample is the present scale. Sixty samples
    // cover a whole second, long enough for a bounce to show its top.
    for (int i = 0; i < 60; ++i, Frames(1)) peak = std::max(peak, Scale(mode));
    return peak;
  }
  float ContentX() { return view->content.Get()->anchoredPosition.x; }

  engine::GameObject* carousel = nullptr;
  ScrollSnapRectExtended* view = nullptr;
  UI_ScrollElementsContainer* container = nullptr;
  std::vector<UI_ScrollElement*> elements;
  engine::Text* title = nullptr;
};

TEST_F(ModesCarousel, ADragSnapsToAPageAndTheTitleFadesToItsModesName) {
  Build();
  EXPECT_EQ(title->GetText(), "Punch\nThem") << "the authored title until the page changes";
  struct Case {
    const char* what;
    float dx;
    int frames;
    int page;
  };
  // The cases run on one carousel, each from the page the last one left: 0, 0, 1, 2, 2, 1. Speed
  // matters as well as distance: 160 pixels in 4 frames is 40 a frame and turns the page, while
  // 400 in 40 frames is 10 a frame and springs back. Reordering the cases changes the expected
  // pages.
  const std::vector<Case> cases = {
      {"a slow drag under half a page springs back", -400.0f, 40, 0},
      {"a slow drag past half a page lands on the next", -700.0f, 40, 1},
      {"a short fast swipe takes the next page", -160.0f, 4, 2},
      {"a fast swipe past the last page stays on it", -160.0f, 4, 2},
      {"a slow drag back past half a page", 700.0f, 40, 1},
  };
  for (const Case& c : cases) {
    // The pointer may end off the screen, as 540 - 700 = -160, and the drag still counts in full.
    Drag(PAGES_CENTRE, PAGES_CENTRE + engine::Vec2{c.dx, 0.0f}, c.frames);
    Seconds(1.5f);
    EXPECT_EQ(view->CurrentPage(), c.page) << c.what;
    EXPECT_FLOAT_EQ(ContentX(), view->GetPagesPositions()[c.page]) << c.what << ": the snap ends on the page";
  }
  // The last case ends on page 1, so the title must carry that page's name.
  EXPECT_EQ(title->GetText(), "Flaming\nFists");
  EXPECT_FLOAT_EQ(title->color.a, 1.0f);
}

TEST_F(ModesCarousel, TheTitleFadesOutTakesTheNameAndFadesBackIn) {
  Build();
  view->LerpToPage(1);
  // The checks fall at 6, 15 and 33 frames after the page call: during the fade out, during the
  // fade in with the new name set, and after both.
  Seconds(0.1f);
  EXPECT_LT(title->color.a, 1.0f) << "fading out";
  EXPECT_EQ(title->GetText(), "Punch\nThem") << "the old name until the fade out ends";
  Seconds(0.15f);
  EXPECT_EQ(title->GetText(), "Flaming\nFists");
  EXPECT_LT(title->color.a, 1.0f) << "fading back in";
  Seconds(0.3f);
  EXPECT_FLOAT_EQ(title->color.a, 1.0f);

  view->LerpToPage(0);
  // Long enough for both fades, so the name and the bounce are read once the title has settled.
  Seconds(0.6f);
  EXPECT_EQ(title->GetText(), "Punch\nThem");
  EXPECT_GT(PeakScale(GameMode::Standard), 1.05f) << "the Standard button bounces again";
  EXPECT_FLOAT_EQ(Scale(GameMode::Gun), UI_ScrollElement::INACTIVE_SCALE);

  // The same page again: the event is raised, the container ignores it.
  int raised = 0;
  view->onChangePageAction.Connect([&raised](int) { ++raised; });
  view->LerpToPage(0);
  // Read with no frame stepped in between, so the event has to be raised within the LerpToPage
  // call itself.
  EXPECT_EQ(raised, 1);
  EXPECT_EQ(engine::TweenSystem::Of(world.scene).CountOn(title->Object()), 0u) << "no new fade";
}

TEST_F(ModesCarousel, TheDotRowFollowsThePageAndIgnoresPagesOutOfRange) {
  Build();
  auto* nav = carousel->GetComponentInChildren<UI_ScrollNav>();
  auto points = carousel->GetComponentsInChildren<UI_ScrollNavPoint>(true);
  ASSERT_EQ(points.size(), 3u);
  auto activeDots = [&points] {
    std::string row;
    // A dot counts as lit only with its active image on and its inactive one off. With both on or
    // both off it reads as unlit, so a half-switched dot breaks the expected row.
    for (UI_ScrollNavPoint* p : points)
      row += p->activeImage.Get()->Enabled() && !p->inactiveImage.Get()->Enabled() ? 'o' : '.';
    return row;
  };
  EXPECT_EQ(activeDots(), "o..");
  view->SetPage(2);
  EXPECT_EQ(activeDots(), "..o");
  // The nearest values outside pages 0 to 2. The handlers are called directly, past the scroll
  // view, so each one has to turn them away by itself.
  for (int outside : {-1, 3}) {
    nav->OnChangePage(outside);
    container->OnPageChanged(outside);
    EXPECT_EQ(activeDots(), "..o") << outside;
    EXPECT_EQ(container->lastValidPageId, 2) << outside;
  }
}

TEST_F(ModesCarousel, ALockedModesButtonIsDisabledAndNeverBouncesUntilUnlockAll) {
  // Gun now costs 3 stars against the 0 acquired, so only the unlock-all switch can open it.
  UseCatalogue(CatalogueText(GameMode::Gun, 3, 2));
  for (bool unlockAll : {false, true}) {
    SCOPED_TRACE(unlockAll ? "unlock-all on" : "unlock-all off");
    SetUnlockAll(unlockAll);
    Build();
    ASSERT_EQ(GameProgress::Instance()->AcquiredStarsCount(), 0);
    EXPECT_TRUE(Element(GameMode::Standard).button.Get()->IsInteractable());
    EXPECT_EQ(Element(GameMode::Gun).button.Get()->IsInteractable(), unlockAll);
    EXPECT_EQ(Element(GameMode::Gun)._isUnlocked, unlockAll);
    view->SetPage(1);
    Frames(1);
    if (unlockAll) {
      EXPECT_GT(PeakScale(GameMode::Gun), 1.05f) << "playable and bouncing when centred";
    } else {
      // The peak over a second equals the resting size of a centred button, so it never grew
      // beyond it.
      EXPECT_FLOAT_EQ(PeakScale(GameMode::Gun), UI_ScrollElement::ACTIVE_SCALE) << "centred but still";
      // A press on the disabled button starts nothing.
      int clicks = 0;
      Element(GameMode::Gun).button.Get()->onClick.Connect([&clicks] { ++clicks; });
      Tap({540.0f, 1100.0f});
      EXPECT_EQ(clicks, 0);
    }
    // Removes the canvas together with the carousel, so the second pass builds on an empty scene.
    world.scene.DestroyNow(carousel->Parent());
  }
}

TEST_F(ModesCarousel, ReachingTheStarsOpensTheMode) {
  // Gun costs a single star here. Level numbers run on through the worlds, so with 3 levels each,
  // Standard's world 1 holds levels 1 to 3 and world 2 starts at 4.
  UseCatalogue(CatalogueText(GameMode::Gun, 1, 2));
  UseCatalogue(CatalogueText(GameMode::Standard, 0, 2));
  // World 1 of Standard done: its last unlocked level is the first of world 2.
  for (int level = 1; level <= 3; ++level)
    GameProgress::Instance()->SetProgress(GameMode::Standard, level, 3);
  // Built after the progress is recorded, so the carousel finds the star already earned when it
  // decides what is unlocked.
  Build();
  EXPECT_TRUE(Element(GameMode::Gun).button.Get()->IsInteractable());
  view->SetPage(1);
  Frames(1);
  EXPECT_GT(PeakScale(GameMode::Gun), 1.05f);
}

}  // namespace
