/*
 * Checks widgets at three levels. Fill polygons and text layout are plain static calls, so their
 * tests compare geometry, spans and sizes without a scene. The countdown and the slider are
 * components on a canvas, so their tests run frames or queue pointer events through the fixture,
 * then read both the widget's state and what its signal reported.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/ui/CountdownWidget.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLayout.h"
#include "tests/engine/ui/UiTestSupport.h"

using namespace engine;

namespace {

// Shoelace formula: the cross products of neighbouring corners add up to twice the signed area.
// The absolute value makes the winding irrelevant, and an empty polygon gives 0.
float Area(const std::vector<Vec2>& polygon) {
  float twice = 0.0f;
  for (std::size_t i = 0; i < polygon.size(); ++i)
    twice += Cross(polygon[i], polygon[(i + 1) % polygon.size()]);
  return std::fabs(twice) * 0.5f;
}

// The fixture base is built before this member, so the screen size is already set when the canvas
// is made.
struct WidgetTest : enginetest::UiFixture, ::testing::Test {
  GameObject* canvas = MakeCanvas();
};

}  // namespace

TEST(ImageFillTest, FilledPartCoversTheAmount) {
  const UiRect square{-50, -50, 100, 100};
  // Eighths are exact in binary, so the amount carries no rounding: 3 gives 0.375 and an area of
  // 3750.
  for (int eighths = 1; eighths <= 8; ++eighths) {
    SCOPED_TRACE(eighths);
    const float amount = eighths / 8.0f;
    // The origin moves where the sweep starts, never how much it covers.
    for (int origin = 0; origin < 4; ++origin)
      EXPECT_NEAR(Area(Image::FillPolygon(square, Image::FillMethod::Radial360, origin, amount, true)),
                  10000.0f * amount, 1.0f);
    EXPECT_NEAR(Area(Image::FillPolygon(square, Image::FillMethod::Horizontal, 0, amount, true)),
                10000.0f * amount, 1e-2f);
  }
  // Nothing filled means no polygon at all, not a flat one.
  EXPECT_TRUE(Image::FillPolygon(square, Image::FillMethod::Vertical, 0, 0.0f, true).empty());
  // A quarter from the bottom, clockwise, is the lower-left quarter.
  for (Vec2 p : Image::FillPolygon(square, Image::FillMethod::Radial360, 0, 0.25f, true)) {
    EXPECT_LE(p.x, 0.01f);
    EXPECT_LE(p.y, 0.01f);
  }
  // Vertical from the top keeps the top strip.
  auto top = Image::FillPolygon(square, Image::FillMethod::Vertical, 1, 0.3f, true);
  // The square's top is at y 50, so a 30% strip of its 100 units starts at 20.
  EXPECT_NEAR(top[0].y, 20.0f, 1e-4f);
}

TEST(TextLayoutTest, TagsBecomeSpansAndUnknownTagsStayText) {
  TextSettings settings;
  settings.fontSize = 60;
  // The sprite tag takes a span of its own, while the unknown tag stays in one span with the space
  // before it.
  auto spans = TextLayout::Parse("29<size=40>s</size> <sprite index=\"3\"> <i>x</i>", settings);
  ASSERT_EQ(spans.size(), 5u);
  EXPECT_EQ(spans[0].text, "29");
  EXPECT_EQ(spans[0].size, 60);
  EXPECT_EQ(spans[1].text, "s");
  EXPECT_EQ(spans[1].size, 40);
  EXPECT_EQ(spans[2].text, " ");
  EXPECT_EQ(spans[3].sprite, 3);
  EXPECT_EQ(spans[4].text, " <i>x</i>");
  settings.richText = false;
  EXPECT_EQ(TextLayout::Parse("<b>a</b>", settings)[0].text, "<b>a</b>");
}

TEST(TextLayoutTest, WrapsAlignsAndFitsTheBox) {
  ASSERT_TRUE(TextLayout::FontsAvailable());
  TextSettings settings;
  settings.fontSize = 40;
  settings.alignment = TextAnchor::MiddleCenter;
  const auto one = TextLayout::Layout("Level", settings, 600, 200, 1.0f);
  ASSERT_EQ(one.pieces.size(), 1u);
  // The middle of a 600 by 200 box is (300, 100).
  EXPECT_NEAR(one.pieces[0].x + one.pieces[0].width / 2, 300.0f, 1.0f);
  EXPECT_NEAR(one.pieces[0].y + one.height / 2, 100.0f, 2.0f);

  const auto wrapped = TextLayout::Layout("one two three four five six", settings, 200, 400, 1.0f);
  // Two lines would not be tall enough, so the text must have broken at least twice.
  EXPECT_GT(wrapped.height, one.height * 2.5f);
  EXPECT_LE(wrapped.width, 200.0f);

  // From here the size is searched between 10 and 80, so a result may lie on either side of
  // fontSize.
  settings.bestFit = true;
  settings.minSize = 10;
  settings.maxSize = 80;
  const auto fitted = TextLayout::Layout("one two three four five six", settings, 200, 100, 1.0f);
  EXPECT_TRUE(fitted.fits);
  EXPECT_LT(fitted.fontSize, 40);
  EXPECT_GE(fitted.fontSize, 10);
  const auto roomy = TextLayout::Layout("Hi", settings, 400, 400, 1.0f);
  EXPECT_EQ(roomy.fontSize, 80);
}

TEST_F(WidgetTest, CountdownEndsOnceAlsoFromZero) {
  auto* timer = canvas->AddComponent<CountdownWidget>();
  int ends = 0;
  timer->onEnd.Connect([&] { ++ends; });
  timer->Start(0);
  Frames(1);
  EXPECT_EQ(ends, 1);
  timer->Start(2);
  EXPECT_EQ(timer->RemainingWholeSeconds(), 2);
  // After 61 frames slightly less than a second is left, and it still reads 1: whole seconds round
  // up.
  Frames(61);
  EXPECT_EQ(timer->RemainingWholeSeconds(), 1);
  EXPECT_TRUE(timer->IsRunning());
  Frames(60);
  EXPECT_EQ(ends, 2);
  EXPECT_EQ(timer->Remaining(), 0.0f);
  Frames(30);
  EXPECT_EQ(ends, 2);
}

TEST_F(WidgetTest, SliderFollowsThePointerWithinItsRange) {
  auto* slider = MakeImage(canvas, {0, 0}, {400, 40})->Object().AddComponent<Slider>();
  slider->minValue = 10;
  slider->maxValue = 20;
  std::vector<float> values;
  slider->onValueChanged.Connect([&](float v) { values.push_back(v); });
  // The slider spans x -200 to 200, so 100 lies at 0.75 of it: 10 + 0.75 * 10 = 17.5.
  Press({100, 0});
  EXPECT_NEAR(slider->Value(), 17.5f, 1e-4f);
  MoveTo({-300, 0});
  EXPECT_EQ(slider->Value(), 10.0f);
  Release({-300, 0});
  slider->wholeNumbers = true;
  slider->SetValue(12.4f);
  EXPECT_EQ(slider->Value(), 12.0f);
  // The press, the move and SetValue report one change each; the release at the clamped end adds
  // none.
  EXPECT_EQ(values.size(), 3u);
}
