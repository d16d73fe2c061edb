/*
 * Instantiates HUD widgets and offer panels over a running level and checks what they show. A test
 * plays a level first, because Place hangs its widget on the HUD object found in the live scene;
 * it then drives the component through its own methods and runs frames where the result takes
 * time. The SpareWidgets tests read texts, fill, colours and hearts back from the objects.
 * OfferPictures saves pictures at two screen sizes and asserts only that no fault was logged, so
 * the look itself is left to the eye.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "app/GameRoomFixture.h"
#include "engine/data/Template.h"
#include "engine/render/Graphics.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiScreen.h"
#include "meta/skins/SkinsManager.h"
#include "ui/extramoney/UI_ExtraMoneyPanel.h"
#include "ui/hud/GameRoomUIController.h"
#include "ui/skinoffer/UI_UnlockSkinWithStarsPanel.h"
#include "ui/sparehud/UI_CharacterLifes.h"
#include "ui/sparehud/UI_EnemiesKilledCount.h"
#include "ui/sparehud/UI_Heart.h"
#include "ui/sparehud/UI_Timer.h"

namespace {

// The spare widgets placed on the level's HUD canvas, as a designer would place them.
class SpareWidgets : public GameRoomRun {
 protected:
  // Needs a level already played, since the parent is looked up in the running scene. The joined
  // path is a temporary that lasts to the end of the full expression, so the view over it holds
  // for the whole call.
  engine::GameObject* Place(const char* name) {
    GameRoomUIController* hud = world.scene.FindObjectOfType<GameRoomUIController>();
    return engine::Instantiate(std::string_view("Prefabs/UI/Widgets/" + std::string(name)), &hud->Object());
  }
  // The search yields a single text, so a caller that wants a particular label passes the child
  // holding it, as the kill counter test does with "Count".
  static std::string TextBelow(engine::GameObject* widget) {
    return widget->GetComponentInChildren<engine::Text>()->text;
  }
};

// One moment of the countdown. The rows all run on the same timer, so secondsLeft has to fall from
// row to row.
struct TimerCase {
  float secondsLeft;
  const char* shown;
  const char* colour;  // "full", "half" or "empty"
};

TEST_F(SpareWidgets, TheRoundTimerEmptiesItsCircleAndChangesColourAsTimeRunsOut) {
  Play("Gun:1:1");
  engine::GameObject* widget = Place("UI_Timer");
  auto* timer = widget->GetComponent<UI_Timer>();
  engine::Image* circle = widget->FindChild("Circle")->GetComponent<engine::Image>();
  timer->SetTimer(30.0f);
  world.Frames(30);
  EXPECT_FLOAT_EQ(timer->RoundTime(), 30.0f) << "nothing counts before StartTimer";
  timer->StartTimer();
  // Pairs of rows straddle the colour changes of a 30 s round: 15.1 is full and 14.9 half, 7.6 is
  // half and 7.4 empty. Seconds are shown rounded down, so 29.8 reads 29, and both 7.6 and 7.4
  // read 7 with the colour alone telling them apart.
  const std::vector<TimerCase> cases = {
      {29.8f, "29<size=40>s</size>", "full"}, {15.1f, "15<size=40>s</size>", "full"},
      {14.9f, "14<size=40>s</size>", "half"}, {7.6f, "7<size=40>s</size>", "half"},
      {7.4f, "7<size=40>s</size>", "empty"},  {0.0f, "0<size=40>s</size>", "empty"}};
  // The wait also ends when the timer stops counting, so a timer that halts too early fails the
  // checks below instead of looping forever.
  for (const TimerCase& c : cases) {
    SCOPED_TRACE(c.shown);
    while (timer->CountingTime() && timer->RoundTime() > c.secondsLeft) world.Frames(1);
    // The wait ends on the first frame at or below the target, so it can overshoot by up to one
    // frame of 1/60 s; the extra thousandth absorbs float rounding.
    EXPECT_NEAR(timer->RoundTime(), c.secondsLeft, 1.0f / 60.0f + 0.001f);
    EXPECT_EQ(TextBelow(widget), c.shown);
    EXPECT_NEAR(circle->fillAmount, timer->RoundTime() / 30.0f, 1e-5f);
    // Compared with the timer's own colour fields, so a retuned palette does not break the test,
    // and turned into a word so that a failure is readable.
    const std::string colour = circle->color == timer->circleFull    ? "full"
                               : circle->color == timer->circleHalf  ? "half"
                               : circle->color == timer->circleEmpty ? "empty"
                                                                     : "other";
    EXPECT_EQ(colour, c.colour);
  }
  EXPECT_FALSE(timer->CountingTime()) << "it stops at 0";
  EXPECT_FLOAT_EQ(timer->RoundTime(), 0.0f);
}

TEST_F(SpareWidgets, HeartsGoDarkFromTheLastAndASpareUseDoesNothing) {
  Play("Gun:1:1");
  auto* lifes = Place("UI_CharacterLifes")->GetComponent<UI_CharacterLifes>();
  lifes->SetHeartsCount(3);
  world.Frames(1);
  ASSERT_EQ(lifes->lifes.size(), 3u);
  // Draws the row as text, 'O' for a lit heart and '.' for a dark one. A used heart stays in the
  // list with its image disabled, so three hearts with one used give "OO." and not "OO".
  auto lit = [&] {
    std::string row;
    for (const auto& heart : lifes->lifes) row += heart.Get()->heartImage.Get()->Enabled() ? 'O' : '.';
    return row;
  };
  // The fourth use finds no heart left: the row stays dark and LifesLeft stays at 0 instead of
  // going to -1.
  const std::vector<std::string> after = {"OO.", "O..", "...", "..."};
  for (std::size_t use = 0; use < after.size(); ++use) {
    lifes->UseHeart();
    EXPECT_EQ(lit(), after[use]) << "use " << use + 1;
  }
  EXPECT_EQ(lifes->LifesLeft(), 0);

  // A new count replaces the row instead of adding to it.
  lifes->SetHeartsCount(2);
  world.Frames(1);
  EXPECT_EQ(lit(), "OO");
  EXPECT_EQ(lifes->LifesLeft(), 2);
  // lit() sees only the list, so the children are counted as well, to catch old heart objects
  // still hanging under the transform.
  EXPECT_EQ(lifes->lifesListTransform.Get()->Object().Children().size(), 2u) << "the old hearts are gone";
}

// No frame runs between the calls and the checks, so each method has to refresh the label itself.
// SetCurrentCount replaces the count: after two kills, setting 4 gives 4/5 and not 6.
TEST_F(SpareWidgets, TheKillCounterShowsKillsOverTarget) {
  Play("Gun:1:1");
  engine::GameObject* widget = Place("UI_EnemiesKilledCount");
  auto* counter = widget->GetComponent<UI_EnemiesKilledCount>();
  counter->SetTarget(5);
  EXPECT_EQ(TextBelow(widget->FindChild("Count")), "0/5");
  counter->IncrementCurrentCount();
  counter->IncrementCurrentCount();
  EXPECT_EQ(TextBelow(widget->FindChild("Count")), "2/5");
  counter->SetCurrentCount(4);
  EXPECT_EQ(TextBelow(widget->FindChild("Count")), "4/5");
}

// A second world, so a label that shows anything but the world played reads wrong.
TEST_F(SpareWidgets, TheWorldLabelNamesTheWorldBeingPlayed) {
  Play("Standard:2:1");
  engine::GameObject* widget = Place("UI_LevelNumber");
  EXPECT_EQ(TextBelow(widget), "") << "filled at its first frame";
  world.Frames(1);
  EXPECT_EQ(TextBelow(widget), "World 2");
}

}  // namespace

namespace {

struct Screen {
  int width, height;
};
// GoogleTest finds this by argument lookup and prints a parameter as 1080x1920 instead of raw
// bytes.
void PrintTo(const Screen& screen, std::ostream* out) {
  *out << screen.width << "x" << screen.height;
}

// Every offer panel and the spare widgets over a level, at the phone window and at the full canvas.
// Each picture is kept in the build folder, for a look; every template loads without a complaint.
class OfferPictures : public GameRoomRun, public ::testing::WithParamInterface<Screen> {
 protected:
  // Graphics are reopened at the parameter's size before Play builds the level, and the UI screen
  // gets the same size so that layout and picture agree.
  OfferPictures() {
    engine::Graphics::Shutdown();
    graphics = engine::Graphics::Init(true, GetParam().width, GetParam().height, "offers");
    engine::UiScreen::SetSizeOverride(GetParam().width, GetParam().height);
  }
  // The width keeps the two runs from overwriting each other: "widgets-1080" and "widgets-540".
  void Shot(const std::string& name) { Picture(name + "-" + std::to_string(GetParam().width)); }
  void Clear(engine::GameObject* object) {
    world.scene.Destroy(object);
    world.Frames(1);
  }
};

TEST_P(OfferPictures, EveryPanelAndWidgetOverALevel) {
  Play("Gun:1:1");

  engine::GameObject* discount = engine::Instantiate(std::string_view("Prefabs/UI/UI_AdsDiscountPanel"));
  world.Frames(60);
  Shot("offer-discount");
  Clear(discount);

  engine::GameObject* skin = engine::Instantiate(std::string_view("Prefabs/UI/UI_UnlockSkinWithStarsPanel"));
  skin->GetComponent<UI_UnlockSkinWithStarsPanel>()->Initialize(
      *Skins::SkinsManager::Instance()->GetSkinData("Pirate"));
  world.Frames(60 * 4);
  Shot("offer-skin");
  Clear(skin);

  for (int step = 0; step < UI_ExtraMoneyPanel::STEPS; ++step) {
    engine::GameObject* money = engine::Instantiate(std::string_view("Prefabs/UI/UI_ExtraMoneyPanel"));
    money->GetComponent<UI_ExtraMoneyPanel>()->Initialize(step, 150);
    world.Frames(60 * 4);
    Shot("offer-money-" + std::to_string(step));
    Clear(money);
  }

  GameRoomUIController* hud = world.scene.FindObjectOfType<GameRoomUIController>();
  // The order matters: the code below reaches the timer, the hearts and the kill counter as
  // placed[0], placed[1] and placed[2].
  const std::vector<std::pair<const char*, engine::Vec2>> widgets = {
      {"UI_Timer", {-300.0f, 420.0f}},
      {"UI_CharacterLifes", {60.0f, 470.0f}},
      {"UI_EnemiesKilledCount", {60.0f, 350.0f}},
      {"UI_LevelNumber", {0.0f, 200.0f}}};
  std::vector<engine::GameObject*> placed;
  for (const auto& [name, at] : widgets) {
    placed.push_back(
        engine::Instantiate(std::string_view("Prefabs/UI/Widgets/" + std::string(name)), &hud->Object()));
    placed.back()->GetComponent<engine::RectTransform>()->anchoredPosition = at;
  }
  auto* timer = placed[0]->GetComponent<UI_Timer>();
  timer->SetTimer(30.0f);
  timer->StartTimer();
  auto* lifes = placed[1]->GetComponent<UI_CharacterLifes>();
  lifes->SetHeartsCount(3);
  lifes->UseHeart();
  placed[2]->GetComponent<UI_EnemiesKilledCount>()->SetTarget(5);
  placed[2]->GetComponent<UI_EnemiesKilledCount>()->SetCurrentCount(2);
  // 18 of the 30 seconds pass, so the picture shows about 12 s left and the circle in its half
  // colour, beside two lit hearts out of three.
  world.Frames(60 * 18);
  Shot("widgets");
  // The message is evaluated only when the check fails, so front() is not called on an empty list.
  EXPECT_TRUE(FaultLines().empty()) << FaultLines().front();
}

// The width alone names each instance, so sizes added here need distinct widths.
INSTANTIATE_TEST_SUITE_P(BothSizes, OfferPictures, ::testing::Values(Screen{1080, 1920}, Screen{540, 960}),
                         [](const auto& info) { return std::to_string(info.param.width); });

}  // namespace
