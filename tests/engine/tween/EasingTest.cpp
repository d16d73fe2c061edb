/*
 * Checks the easing curves as pure functions, with no scene or clock. One table-driven test
 * samples each listed curve at 0, 0.5 and 1. The others pin the number-to-ease mapping and the
 * shape of the two curves that the table cannot describe fully, the back overshoot and the punch.
 */
#include <gtest/gtest.h>

#include "engine/tween/Easing.h"

using namespace engine;

namespace {

struct EaseCase {
  EaseType ease;
  // Expected value at t = 0.5: InQuad gives 0.5 * 0.5 = 0.25 and OutQuad mirrors it as 1 - 0.25 =
  // 0.75. The InOut rows meet at 0.5, where their two halves join.
  float atHalf;
};

// Every curve starts at 0 and ends at 1 (punch returns to 0); the middle value tells the curves apart.
const EaseCase CASES[] = {
    {EaseType::InQuad, 0.25f},         {EaseType::OutQuad, 0.75f},      {EaseType::InOutQuad, 0.5f},
    {EaseType::InCubic, 0.125f},       {EaseType::OutCubic, 0.875f},    {EaseType::InOutCubic, 0.5f},
    {EaseType::InQuart, 0.0625f},      {EaseType::OutQuart, 0.9375f},   {EaseType::InOutQuart, 0.5f},
    {EaseType::InQuint, 0.03125f},     {EaseType::OutQuint, 0.96875f},  {EaseType::InOutQuint, 0.5f},
    {EaseType::InSine, 0.2928932f},    {EaseType::OutSine, 0.7071068f}, {EaseType::InOutSine, 0.5f},
    {EaseType::InExpo, 0.03125f},      {EaseType::OutExpo, 0.96875f},   {EaseType::InOutExpo, 0.5f},
    {EaseType::InCirc, 0.1339746f},    {EaseType::OutCirc, 0.8660254f}, {EaseType::InOutCirc, 0.5f},
    {EaseType::Linear, 0.5f},          {EaseType::Spring, 1.0510f},     {EaseType::InBounce, 0.234375f},
    {EaseType::OutBounce, 0.765625f},  {EaseType::InOutBounce, 0.5f},   {EaseType::InBack, -0.0876975f},
    {EaseType::OutBack, 1.0876975f},   {EaseType::InOutBack, 0.5f},     {EaseType::InElastic, -0.015625f},
    {EaseType::OutElastic, 1.015625f}, {EaseType::InOutElastic, 0.5f},
};

}  // namespace

TEST(EasingTest, CurvesStartAtZeroEndAtOneAndPassTheirMiddle) {
  // The extra one is Punch, left out because it ends at 0. With 32 rows the count must be 33, so a
  // new ease without a row fails here.
  ASSERT_EQ(std::size(CASES) + 1, static_cast<std::size_t>(EASE_TYPE_COUNT));
  for (const EaseCase& c : CASES) {
    SCOPED_TRACE(static_cast<int>(c.ease));
    EXPECT_NEAR(Easing::Evaluate(c.ease, 0.0f), 0.0f, 1e-5f);
    EXPECT_NEAR(Easing::Evaluate(c.ease, 0.5f), c.atHalf, 1e-3f);
    EXPECT_NEAR(Easing::Evaluate(c.ease, 1.0f), 1.0f, 1e-5f);
  }
}

TEST(EasingTest, TemplateNumbersFollowTheStoredTable) {
  EXPECT_EQ(Easing::FromNumber(16), EaseType::OutExpo);
  EXPECT_EQ(Easing::FromNumber(21), EaseType::Linear);
  EXPECT_EQ(Easing::FromNumber(27), EaseType::OutBack);
  // 32 is the last valid number, so 33 below is the first one past the end.
  EXPECT_EQ(Easing::FromNumber(32), EaseType::Punch);
  // Out of the table: the default ease rather than a read past its end.
  EXPECT_EQ(Easing::FromNumber(33), EaseType::OutExpo);
  EXPECT_EQ(Easing::FromNumber(-1), EaseType::OutExpo);
}

TEST(EasingTest, BackOvershootsByTheClassicConstantAndPunchReturnsToRest) {
  // Out-back peaks at about 1.1 (overshoot 1.70158) and in-back dips as far below.
  float peak = 0.0f;
  // The peak lies near t = 0.58, so steps of 0.001 come well within the 0.002 tolerance.
  for (int i = 0; i <= 1000; ++i) peak = std::max(peak, Easing::OutBack(i / 1000.0f));
  EXPECT_NEAR(peak, 1.1f, 0.002f);
  EXPECT_FLOAT_EQ(Easing::Punch(0.0f), 0.0f);
  EXPECT_FLOAT_EQ(Easing::Punch(1.0f), 0.0f);
  EXPECT_GT(Easing::Punch(0.05f), 0.3f);
}
