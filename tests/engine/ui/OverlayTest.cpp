/*
 * Tests the immediate-mode overlay by rendering real frames and reading pixels back. A probe
 * component issues its widgets each time it is asked to draw and counts the draws and button
 * answers. Frames of logic and drawn frames are separate, so the tests can show that the overlay
 * follows drawing, and that a click needs both: logic takes in the pointer events and drawing lets
 * the button answer.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/input/Input.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Overlay.h"
#include "engine/ui/UiScreen.h"
#include "tests/engine/render/RenderTestSupport.h"

namespace {

using rendertest::Rgba;

// Draws one of each overlay widget and remembers what the button answered.
class OverlayProbe : public engine::Component, public engine::IOverlayDrawer {
 public:
  static constexpr engine::OverlayRect BOX{20, 20, 500, 300};
  static constexpr engine::OverlayRect BUTTON{100, 600, 300, 120};

  // The button answers through the return value of the call that draws it, so presses can grow
  // only in drawn frames.
  void DrawOverlay() override {
    ++draws;
    engine::Overlay::Box(BOX);
    engine::Overlay::Label({40, 40, 460, 60}, "Overlay label", {32, {1.0f, 0.2f, 0.2f, 1.0f}, true});
    engine::Overlay::TextField("Field", {40, 120, 460, 60}, typed, {28});
    engine::Overlay::ScrollLines({40, 200, 460, 100}, {"first line", "second line"}, scroll, {24});
    if (engine::Overlay::Button(BUTTON, "Press", {32})) ++presses;
  }

  int draws = 0;
  int presses = 0;
  std::string typed = "typed text";
  engine::Vec2 scroll;
};

class OverlayRun : public rendertest::RenderFixture {
 protected:
  void SetUp() override {
    RenderFixture::SetUp();
    // Set after the base SetUp, which provides the loop. Without it, queued pointer events would
    // not be taken in at the start of a frame.
    loop->sampleInput = [] { engine::Input::BeginFrame(); };
    probe = scene->CreateObject("Probe")->AddComponent<OverlayProbe>();
    engine::Overlay::Install();
  }
  // A frame of logic, then one drawn.
  void DrawnFrame() {
    Frames(1);
    engine::Graphics::RenderFrame(*scene);
  }
  // Turns output pixels, in which the overlay rectangles are given, into the 1080x1920 space of
  // pointer events. On a 540 wide output, x 250 becomes 500.
  static engine::Vec2 Canvas(float outputX, float outputY) {
    return {outputX * 1080.0f / engine::UiScreen::Width(), outputY * 1920.0f / engine::UiScreen::Height()};
  }
  OverlayProbe* probe = nullptr;
};

TEST_F(OverlayRun, DrawsItsWidgetsOverTheFrameOncePerDrawnFrame) {
  engine::Graphics::RenderFrame(*scene);
  EXPECT_EQ(probe->draws, 1);
  Frames(3);  // frames nobody draws
  EXPECT_EQ(probe->draws, 1);
  DrawnFrame();
  EXPECT_EQ(probe->draws, 2);
  // The box darkens what is under it; outside it the frame is untouched.
  const Rgba boxed = Pixel(30, 300);
  const Rgba beside = Pixel(535, 300);
  EXPECT_LT(boxed.r + boxed.g + boxed.b, beside.r + beside.g + beside.b) << boxed << " beside " << beside;
  // The label's red is drawn inside the box.
  bool red = false;
  // Searches an area instead of one pixel, since where the glyph strokes fall depends on the font.
  for (int x = 40; x < 300 && !red; ++x)
    for (int y = 40; y < 80 && !red; ++y) red = Pixel(x, y).r > 150 && Pixel(x, y).g < 100;
  EXPECT_TRUE(red);
  const std::filesystem::path folder = std::filesystem::path(TS_BINARY_DIR) / "room-shots";
  std::filesystem::create_directories(folder);
  EXPECT_TRUE(engine::Graphics::SavePng((folder / "overlay-widgets.png").string()));
}

TEST_F(OverlayRun, AButtonAnswersAPressAndReleaseOverIt) {
  DrawnFrame();
  // The centre of the button, half of its 300 by 120 size from its corner.
  const engine::Vec2 on = Canvas(OverlayProbe::BUTTON.x + 150, OverlayProbe::BUTTON.y + 60);
  engine::Input::QueuePointerMove(on);
  DrawnFrame();
  engine::Input::QueuePointerDown(on);
  DrawnFrame();
  // The press alone gives no answer; it comes with the release.
  EXPECT_EQ(probe->presses, 0);
  engine::Input::QueuePointerUp(on);
  DrawnFrame();
  EXPECT_EQ(probe->presses, 1);

  // A press that ends off the button is no press.
  const engine::Vec2 off = Canvas(500, 900);
  engine::Input::QueuePointerDown(on);
  DrawnFrame();
  engine::Input::QueuePointerMove(off);
  engine::Input::QueuePointerUp(off);
  DrawnFrame();
  // One more drawn frame, so that an answer arriving late would also be caught.
  DrawnFrame();
  EXPECT_EQ(probe->presses, 1);
}

}  // namespace
