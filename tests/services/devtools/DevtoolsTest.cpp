/*
 * Tries out the developer tools one by one: strict parsing of console arguments, a console that
 * runs named commands and holds a limited log, a frame-time readout, a button that acts only after
 * a hundred presses, and the name of a screenshot file. Parsing and formatting are called directly
 * with tables of cases. The readout and the button need a scene, whose frames the test steps by
 * hand. The console is driven through its input field and then read back through its log.
 */
#include <gtest/gtest.h>

#include <ctime>
#include <optional>
#include <string>

#include "core/save/Globals.h"
#include "engine/platform/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneTestSupport.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiScreen.h"
#include "services/devtools/ConsoleArguments.h"
#include "services/devtools/ConsoleInterpreter.h"
#include "services/devtools/DebugModeButton.h"
#include "services/devtools/FPSDisplay.h"
#include "services/devtools/ScreenshotTaker.h"

namespace {

TEST(ConsoleArguments, IntegersAreReadStrictly) {
  // The lowest int is written as -2147483647 - 1 because 2147483648 does not fit an int, so
  // negating that literal would give a wider type. One step past either end yields no value, not a
  // wrapped or clamped one.
  const struct {
    const char* text;
    std::optional<int> value;
  } cases[] = {
      {"0", 0},
      {"42", 42},
      {"-7", -7},
      {"+7", 7},
      {"007", 7},
      {"2147483647", 2147483647},
      {"-2147483648", -2147483647 - 1},
      {"2147483648", std::nullopt},
      {"-2147483649", std::nullopt},
      {"99999999999999999999", std::nullopt},
      {"12a", std::nullopt},
      {"3 ", std::nullopt},
      {" 3", std::nullopt},
      {"1.5", std::nullopt},
      {"0x10", std::nullopt},
      {"", std::nullopt},
      {"-", std::nullopt},
      {"+", std::nullopt},
      {"+-1", std::nullopt},
      {"-+1", std::nullopt},
      {"--1", std::nullopt},
      {"++1", std::nullopt},
  };
  // The quotes in the message keep the empty and the space-padded cases readable when they fail.
  for (const auto& c : cases) EXPECT_EQ(ConsoleArguments::ParseInt(c.text), c.value) << '"' << c.text << '"';
}

TEST(ConsoleArguments, OnlyTrueAndFalseInAnyCaseAreBooleans) {
  // A word must match whole: one letter more (truee) or less (tru) gives no value, and neither do
  // 1 and 0, which ParseInt accepts.
  const struct {
    const char* text;
    std::optional<bool> value;
  } cases[] = {{"true", true},          {"TRUE", true},       {"fAlSe", false},    {"false", false},
               {"yes", std::nullopt},   {"1", std::nullopt},  {"0", std::nullopt}, {"", std::nullopt},
               {"truee", std::nullopt}, {"tru", std::nullopt}};
  for (const auto& c : cases) EXPECT_EQ(ConsoleArguments::ParseBool(c.text), c.value) << '"' << c.text << '"';
}

// The callback adds one to the caller's counter, and the comma expression then returns 2, which
// the console reports as its object count. The counter is held by reference, so it has to outlive
// the console.
ConsoleCommand Counting(const char* command, const char* type, const char* operation, int& calls) {
  return {
      {command, ""}, type, operation, {}, [&calls](const std::vector<ConsoleValue>&) { return ++calls, 2; }};
}

TEST(ConsoleInterpreter, KeepsTheFirstOfTwoCommandsOfOneNameAndCountsObjects) {
  int first = 0, second = 0;
  ConsoleInterpreter console;
  // The two names differ only in case and still collide. The refusal is logged during
  // registration, before anything is executed.
  console.Register(
      {Counting("Spawn", "Spawner", "SpawnOne", first), Counting("SPAWN", "Other", "Make", second)});
  ASSERT_EQ(console.Logs().size(), 1u);
  EXPECT_EQ(console.Logs().back(),
            "[WARNING] Duplicated cammand! First decalred on method Spawner::SpawnOne, then on Other::Make. "
            "SKIPPED!");
  console.inputFieldContent = "spawn";
  console.ExecuteCommand();
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 0);
  // rfind from position 0 is a starts-with test. The 2 is what the callback returned, not how
  // often it ran.
  EXPECT_EQ(console.Logs().back().rfind("[LOG] Command executed on 2 objects in ", 0), 0u)
      << console.Logs().back();
}

TEST(ConsoleInterpreter, TheThirtyFirstLineDropsTheFirst) {
  ConsoleInterpreter console;
  for (int i = 1; i <= 31; ++i) console.Log("line " + std::to_string(i));
  ASSERT_EQ(console.Logs().size(), ConsoleInterpreter::maxLogsCount);
  EXPECT_EQ(console.Logs().front(), "line 2");
  EXPECT_EQ(console.Logs().back(), "line 31");
  console.Log("TAG", "text");
  EXPECT_EQ(console.Logs().back(), "[TAG] text");
  EXPECT_EQ(console.Logs().front(), "line 3");
}

TEST(FPSDisplay, ReadoutTextAndColour) {
  const FPSDisplay display;
  // 1 / 0.016 is about 62.5, shown as 63 and green, while 1 / 0.0167 is about 59.9, shown as 60
  // and already yellow. A frame time of zero reads 0 fps in red instead of being divided by.
  const struct {
    float seconds;
    const char* text;
    engine::Color color;
  } cases[] = {
      {0.016f, "16.0 ms (63 fps)", display.greenColor},  {0.0167f, "16.7 ms (60 fps)", display.yellowColor},
      {0.020f, "20.0 ms (50 fps)", display.yellowColor}, {0.025f, "25.0 ms (40 fps)", display.orangeColor},
      {0.040f, "40.0 ms (25 fps)", display.redColor},    {0.0f, "0.0 ms (0 fps)", display.redColor},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FPSDisplay::ReadoutText(c.seconds), c.text);
    EXPECT_EQ(display.ReadoutColor(c.seconds), c.color) << c.text;
  }
}

TEST(FPSDisplay, SizesFollowTheScreenAndTheFrameTimeIsSmoothed) {
  engine::UiScreen::SetSizeOverride(1080, 1920);
  enginetest::SceneFixture world;
  FPSDisplay* display = world.scene.CreateObject("FPS")->AddComponent<FPSDisplay>();
  world.Frames(1, 0.05f);
  EXPECT_EQ(display->style.fontSize, 115);
  EXPECT_EQ(display->rect.height, 38.0f);
  EXPECT_EQ(display->rect.width, 1080.0f);
  // The smoothed value moves a tenth of the way to the new frame time: 0 + 0.05 * 0.1 = 0.005,
  // then 0.005 + 0.045 * 0.1 = 0.0095.
  EXPECT_NEAR(display->deltaTime, 0.005f, 1e-6f);
  world.Frames(1, 0.05f);
  EXPECT_NEAR(display->deltaTime, 0.0095f, 1e-6f);
}

TEST(DebugModeButton, TheHundredAndFirstPressOpensEverythingAndFlashesTheText) {
  enginetest::SceneFixture world;
  engine::GameObject* button = world.scene.CreateObject("Hidden");
  engine::GameObject* label = world.scene.CreateObject("DebugModeText", button);
  auto* text = label->AddComponent<engine::Text>();
  // Hidden before the button exists, so that the text can only become active through a press.
  label->SetActive(false);
  auto* hidden = button->AddComponent<DebugModeButton>();
  hidden->DebugModeText = text;
  for (int i = 0; i < 100; ++i) hidden->OnButtonPressed();
  EXPECT_EQ(hidden->clickCount, 100);
  EXPECT_FALSE(Globals::Instance()->UnlockAll);
  EXPECT_FALSE(label->ActiveSelf());
  // The second round proves that a further press flashes the text again after it has gone out. At
  // 60 frames a second, 57 frames are 0.95 s and 62 are 1.03 s, so the text goes out at about one
  // second.
  for (int press = 101; press <= 102; ++press) {
    SCOPED_TRACE(press);
    hidden->OnButtonPressed();
    EXPECT_TRUE(Globals::Instance()->UnlockAll);
    EXPECT_TRUE(label->ActiveSelf());
    world.Frames(57);  // 0.95 s
    EXPECT_TRUE(label->ActiveSelf());
    world.Frames(5);
    EXPECT_FALSE(label->ActiveSelf());
  }
  // The count stops at the threshold; presses beyond it act without being added.
  EXPECT_EQ(hidden->clickCount, 100);
}

TEST(ScreenshotTaker, NamesFilesByLocalDateAndTime) {
  std::tm local{};
  // tm counts years from 1900 and months from 0, so month 2 comes out as 03.
  local.tm_year = 2026 - 1900;
  local.tm_mon = 2;
  local.tm_mday = 4;
  local.tm_hour = 5;
  local.tm_min = 6;
  local.tm_sec = 7;
  // -1 leaves it to mktime whether summer time applies, so the expected name holds in the time
  // zone of whichever machine runs the test.
  local.tm_isdst = -1;
  const auto when = std::chrono::system_clock::from_time_t(std::mktime(&local));
  EXPECT_EQ(ScreenshotTaker::FileName(when), "screen_2026-03-04_05-06-07.png");
}

}  // namespace
