/*
 * Exercises the level picker's scrolling column, which keeps at most six world sections alive and
 * reuses them as the player scrolls. Each test first writes a catalogue and progress with
 * ReachWorld, then calls Open, which fills picker and view; the helpers read the live scene
 * through those. Drags are fed in as pointer steps, and the checks look at which worlds are in the
 * column, where it is scrolled and what the tiles show.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/levels/GameProgress.h"
#include "core/save/Globals.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "ui/levels/UI_LevelPicker.h"
#include "ui/levels/UI_LevelSection.h"
#include "ui/levels/UI_LevelTile.h"
#include "ui/modes/MenuTestFixture.h"

namespace {

using menutest::CatalogueText;
using menutest::UseCatalogue;

class LevelPicker : public menutest::MenuTestFixture {
 protected:
  // Winning every level before the first of `world` makes that world the current one.
  void ReachWorld(int worlds, int world) {
    UseCatalogue(CatalogueText(GameMode::Standard, 0, worlds));
    // Worlds have three levels here: reaching world 8 wins levels 1 to 21, and reaching world 1
    // wins none.
    for (int level = 1; level <= (world - 1) * 3; ++level)
      GameProgress::Instance()->SetProgress(GameMode::Standard, level, 2);
  }
  void Open() {
    engine::GameObject* made = engine::Instantiate("Prefabs/UI/UI_LevelPicker");
    ASSERT_NE(made, nullptr);
    picker = made->GetComponent<UI_LevelPicker>();
    picker->InitializeLevelPicker(GameMode::Standard);
    view = picker->scroll.Get();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(log.Errors(), 0) << (log.lines.empty() ? "" : log.lines.back().second);
  }
  // The world ids of the live sections, top to bottom as the column shows them.
  std::vector<int> Worlds() const {
    std::vector<int> ids;
    // Children without a section component are passed over, so the list holds worlds only.
    for (engine::GameObject* child : picker->UI_LevelsVerticalLine.Get()->Object().Children())
      if (auto* section = child->GetComponent<UI_LevelSection>()) ids.push_back(section->worldId());
    return ids;
  }
  static std::vector<int> Run(int from, int to) {
    std::vector<int> ids;
    for (int w = from; w <= to; ++w) ids.push_back(w);
    return ids;
  }
  bool EndCardShown() const {
    const engine::GameObject* card = picker->moreLevelsPanel.Get();
    return card && card->ActiveSelf();
  }
  std::size_t SectionCount() const { return world.scene.CountObjectsOfType<UI_LevelSection>(true); }
  // Where a section of the given world is drawn now (its top edge, screen pixels); NAN when none shows it.
  float SectionTop(int worldId) const {
    for (UI_LevelSection* section : world.scene.FindObjectsOfType<UI_LevelSection>(true))
      if (section->worldId() == worldId) {
        engine::Vec2 corners[4];
        section->rectTransform.Get()->ScreenCorners(corners);
        // The smallest y is the top whatever order the corners come in.
        return std::min({corners[0].y, corners[1].y, corners[2].y, corners[3].y});
      }
    // NAN fails a near comparison, so a missing section cannot pass as a position.
    return NAN;
  }

  // Set by Open and stale once the picker is destroyed, until Open runs again.
  UI_LevelPicker* picker = nullptr;
  engine::ScrollRect* view = nullptr;
};

TEST_F(LevelPicker, TheWindowOpensOnTheCurrentWorld) {
  struct Case {
    int worlds, current;
    std::vector<int> shown;
    float position;
    bool endCard;
  };
  // World 8 would begin a window of 8 to 13, but that is pulled back to 5 to 10; it is then fourth
  // of six, and 0.4 equals 1 - 3/5. A window that holds the last world does not by itself show the
  // end card, as the first and last cases tell.
  const std::vector<Case> cases = {
      {10, 8, Run(5, 10), 0.4f, false}, {10, 2, Run(2, 7), 1.0f, false}, {10, 1, Run(1, 6), 1.0f, false},
      {3, 3, Run(1, 3), 0.0f, true},    {3, 1, Run(1, 3), 0.0f, false},  // all three fit the view
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.worlds) + " worlds, current " + std::to_string(c.current));
    // Cases share one progress store: the 21 wins of the first would put the second past world 2.
    GameProgress::Instance()->DeleteProgress();
    ReachWorld(c.worlds, c.current);
    Open();
    Frames(1);
    EXPECT_EQ(Worlds(), c.shown);
    EXPECT_NEAR(view->VerticalNormalizedPosition(), c.position, 0.01f);
    EXPECT_EQ(EndCardShown(), c.endCard);
    // Removed at once, so the next case does not find these sections.
    world.scene.DestroyNow(&picker->Object());
  }
}

TEST_F(LevelPicker, ScrollingTenWorldsKeepsAWindowOfSixSections) {
  ReachWorld(10, 1);
  Open();
  Seconds(0.5f);
  std::size_t most = 0;
  // Runs after each pointer move and each idle frame, so a seventh section or a gap shows up even
  // if it lasts one frame.
  auto watch = [&] {
    most = std::max(most, SectionCount());
    const std::vector<int> ids = Worlds();
    for (std::size_t i = 1; i < ids.size(); ++i) ASSERT_EQ(ids[i], ids[i - 1] + 1) << "the window is one run";
  };
  // Flick up (toward the last world) until it is in view, then back down to the first.
  for (int flick = 0; flick < 30 && !(Worlds().back() == 10 && EndCardShown()); ++flick) {
    Press({540, 1500});
    // Ten moves of 100 pixels carry the finger from 1500 to 500; the frames after release let the
    // column coast.
    for (int i = 1; i <= 10; ++i, watch()) MoveTo({540.0f, 1500.0f - 100.0f * i});
    Release({540, 500});
    for (int i = 0; i < 40; ++i, watch()) Frames(1);
  }
  EXPECT_EQ(Worlds(), Run(5, 10));
  EXPECT_TRUE(EndCardShown()) << "the last world is in view at the bottom";
  for (int flick = 0; flick < 40 && Worlds().front() != 1; ++flick) {
    Press({540, 500});
    for (int i = 1; i <= 10; ++i, watch()) MoveTo({540.0f, 500.0f + 100.0f * i});
    for (int i = 0; i < 30; ++i, watch()) Frames(1);  // held past the top
    Release({540, 1500});
    for (int i = 0; i < 40; ++i, watch()) Frames(1);
  }
  EXPECT_EQ(Worlds(), Run(1, 6));
  EXPECT_FALSE(EndCardShown()) << "hidden once the last world leaves the window";
  EXPECT_EQ(most, 6u);
  EXPECT_EQ(SectionCount(), 6u);
}

TEST_F(LevelPicker, AHeldDragSurvivesARefillWithoutAJump) {
  ReachWorld(10, 1);
  Open();
  Seconds(0.5f);
  constexpr float STEP = 20.0f;
  Press({540, 1700});
  int refills = 0;
  MoveTo({540.0f, 1700.0f - STEP});  // the drag starts here
  for (int i = 2; i <= 80; ++i) {
    const int top = Worlds().front();
    // A refill moves one section from an end to the other, so the fourth of six stays.
    const int watched = Worlds()[3];  // a section that stays through a refill
    const float before = SectionTop(watched);
    MoveTo({540.0f, 1700.0f - STEP * i});
    if (Worlds().front() != top) ++refills;
    ASSERT_TRUE(view->IsDragging()) << "step " << i;
    // The finger climbs 20 pixels, so the watched top must fall by 20 in y, refill or not.
    EXPECT_NEAR(before - SectionTop(watched), STEP, 0.5f)
        << "step " << i << ": the column follows the finger";
  }
  Release({540, 100});
  EXPECT_GE(refills, 1) << "the drag went past a refill";
  EXPECT_LE(SectionCount(), 6u);
}

TEST_F(LevelPicker, PullingPastTheTopBringsThePreviousWorldBack) {
  ReachWorld(10, 5);
  Open();
  Seconds(0.5f);
  ASSERT_EQ(Worlds(), Run(5, 10));
  view->SetVerticalNormalizedPosition(1.0f);
  Frames(2);
  // The finger stays down until the Release below, so the refill is seen in mid-drag.
  Drag({540, 600}, {540, 900}, 10, false);
  EXPECT_EQ(Worlds().front(), 4) << "the bottom section turned into world 4 at the top";
  // The window keeps its length, so world 10 drops off.
  EXPECT_EQ(Worlds(), Run(4, 9));
  Release({540, 900});
}

TEST_F(LevelPicker, TilesShowNumbersStarsAndLocks) {
  ReachWorld(10, 1);
  GameProgress::Instance()->SetProgress(GameMode::Standard, 1, 3);
  GameProgress::Instance()->SetProgress(GameMode::Standard, 2, 1);
  Open();
  Frames(1);
  std::vector<std::string> seen;
  // Levels 1 to 4 cover three stars, one star, open but unplayed, and locked.
  for (UI_LevelTile* tile : world.scene.FindObjectsOfType<UI_LevelTile>())
    if (tile->absoluteLevelId <= 4) {
      // The locked text has no trailing space, hence "4 locked0" in the expected list.
      seen.push_back(std::to_string(tile->absoluteLevelId) + (tile->isLocked ? " locked" : " open ") +
                     std::to_string(tile->score));
      const engine::Color number = tile->LevelNumber.Get()->color;
      const engine::Color expected = tile->score == 3   ? tile->FullStarColor
                                     : tile->score == 0 ? tile->UnlockedColor
                                                        : tile->BasicColor;
      if (!tile->isLocked) {
        EXPECT_TRUE(number == expected) << tile->absoluteLevelId;
      }
      EXPECT_EQ(tile->NormalTile.Get()->Object().ActiveSelf(), !tile->isLocked) << tile->absoluteLevelId;
      EXPECT_EQ(tile->LockedTile.Get()->Object().ActiveSelf(), tile->isLocked) << tile->absoluteLevelId;
    }
  EXPECT_EQ(seen, (std::vector<std::string>{"1 open 3", "2 open 1", "3 open 0", "4 locked0"}));

  // With the unlock-all switch every tile is open.
  world.scene.DestroyNow(&picker->Object());
  SetUnlockAll(true);
  Open();
  Frames(1);
  for (UI_LevelTile* tile : world.scene.FindObjectsOfType<UI_LevelTile>())
    EXPECT_FALSE(tile->isLocked) << tile->absoluteLevelId;
}

}  // namespace
