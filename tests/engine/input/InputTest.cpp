/*
 * Checks how queued pointer and back events turn into per-frame state, and how a text script can
 * supply them. Events queued between frames show up at the next Input::BeginFrame, which also
 * drops the press and release edges of the frame before, so the tests queue, begin the frame, then
 * read. The script tests parse text into events, feed them by frame number and check what a
 * malformed or oversized script leaves behind.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include <SDL.h>

#include "engine/input/Input.h"
#include "engine/platform/Log.h"
#include "engine/platform/PlatformTestSupport.h"

using namespace engine;

namespace {

using InputTest = ::testing::Test;

TEST_F(InputTest, APressAndReleaseInOneFrameBothCount) {
  Input::QueuePointerDown({100, 200});
  Input::QueuePointerUp({110, 210});
  Input::BeginFrame();
  EXPECT_TRUE(Input::PointerDown());
  EXPECT_TRUE(Input::PointerUp());
  EXPECT_FALSE(Input::PointerHeld());
  EXPECT_EQ(Input::PointerPosition(), (Vec2{110, 210}));
  Input::BeginFrame();
  EXPECT_FALSE(Input::PointerDown());
  EXPECT_FALSE(Input::PointerUp());
}

TEST_F(InputTest, HoldAcrossFramesAndBackKey) {
  Input::QueuePointerDown({1, 1});
  Input::BeginFrame();
  Input::QueuePointerMove({5, 6});
  Input::QueueBack();
  Input::BeginFrame();
  EXPECT_TRUE(Input::PointerHeld());
  EXPECT_FALSE(Input::PointerDown());
  EXPECT_TRUE(Input::BackPressed());
  EXPECT_EQ(Input::PointerPosition(), (Vec2{5, 6}));
}

TEST_F(InputTest, WindowPixelsMapThroughTheLetterbox) {
  SDL_Rect viewport{100, 0, 540, 960};  // a wide window with bars left and right
  // The point lies 270 px into a viewport 540 px wide, so halfway across, and 480 of 960 px down.
  // Halfway must come out as canvas (540, 960), a scale of 2 once the 100 px bar is subtracted.
  Vec2 p = Input::WindowToCanvas(100 + 270, 480, viewport);
  EXPECT_FLOAT_EQ(p.x, 540);
  EXPECT_FLOAT_EQ(p.y, 960);
}

TEST_F(InputTest, ScriptFeedsEventsOnTheirFrames) {
  InputScript script;
  ASSERT_TRUE(script.Parse(
      "# aim and shoot\n2 down 540 1500\n3 move 500 1700 # pull\n5 up 500 1700\n6 back\n", "test"));
  // Neither the comment line nor the trailing "# pull" counts as an event.
  EXPECT_EQ(script.EventCount(), 4u);
  std::vector<std::string> seen;
  for (long long frame = 0; frame < 8; ++frame) {
    // Feed only queues, so it has to run before BeginFrame for an event to be seen on its own
    // frame.
    script.Feed(frame);
    Input::BeginFrame();
    if (Input::PointerDown()) seen.push_back(std::to_string(frame) + " down");
    if (Input::PointerUp()) seen.push_back(std::to_string(frame) + " up");
    if (Input::BackPressed()) seen.push_back(std::to_string(frame) + " back");
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"2 down", "5 up", "6 back"}));
  EXPECT_TRUE(script.Finished());
}

TEST_F(InputTest, ScriptErrorsNameTheLine) {
  Log::SetQuiet(true);
  InputScript script;
  // The first three lines lack a y, a numeric frame and a known event in turn. Parse reports
  // failure yet keeps the fourth.
  EXPECT_FALSE(script.Parse("1 down 10\nx up 1 2\n4 jump\n5 up 3 4\n", "bad.txt"));
  Log::SetQuiet(false);
  EXPECT_EQ(script.EventCount(), 1u);  // the good line still counts
}

TEST_F(InputTest, ALineThatSaysMoreOrComesBeforeTheRunIsAnError) {
  const std::pair<const char*, const char*> cases[] = {
      {"3 down 10 20 30", "bad.txt:2: \"30\" after the end of the \"down\" event"},
      {"3 up 5 6x", "bad.txt:2: \"x\" after the end"},
      {"3 back now", "bad.txt:2: \"now\" after the end of the \"back\" event"},
      {"3 shake 1", "bad.txt:2: \"1\" after the end"},
      {"-1 down 10 20", "bad.txt:2: frame -1 is before the first frame"},
      {"-4 back", "bad.txt:2: frame -4"},
  };
  for (const auto& [line, error] : cases) {
    test::LogCapture log;
    InputScript script;
    EXPECT_FALSE(script.Parse(std::string("0 back\n") + line + "\n", "bad.txt")) << line;
    EXPECT_TRUE(log.Mentions(error)) << line << (log.lines.empty() ? "" : ": " + log.lines.back().second);
    EXPECT_EQ(script.EventCount(), 1u) << line;
  }
}

TEST_F(InputTest, AScriptOverTheCapIsRefusedWhole) {
  const auto file =
      std::filesystem::temp_directory_path() / ("ts-input-" + std::to_string(::getpid()) + ".txt");
  // Comment lines up to exactly the cap, then one byte more.
  std::string text = "0 back\n";
  // The 7 bytes already in text and the closing newline are subtracted, so the total is exactly
  // MAX_BYTES.
  text += std::string(InputScript::MAX_BYTES - text.size() - 1, '#') + "\n";
  {
    // The unnamed stream is destroyed at the end of the statement, which flushes and closes the
    // file before Load reads it.
    std::ofstream(file, std::ios::binary) << text;
    InputScript script;
    EXPECT_TRUE(script.Load(file.string()));
    EXPECT_EQ(script.EventCount(), 1u);
  }
  text += "\n";
  for (bool fromFile : {true, false}) {
    std::ofstream(file, std::ios::binary) << text;
    test::LogCapture log;
    InputScript script;
    // Unlike a bad line, excess size discards everything, including the valid "0 back", whether
    // the text comes from a file or from memory.
    EXPECT_FALSE(fromFile ? script.Load(file.string()) : script.Parse(text, file.string())) << fromFile;
    EXPECT_EQ(script.EventCount(), 0u) << fromFile;
    EXPECT_TRUE(log.Mentions("is larger than 1 MiB")) << fromFile;
  }
  std::filesystem::remove(file);
}

}  // namespace
