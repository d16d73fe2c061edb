/*
 * Checks that Random gives repeatable draws for a seed and keeps to its bounds. The generator is
 * shared static state, so a test seeds it before relying on particular draws.
 */
#include "engine/platform/Random.h"

#include <algorithm>
#include <numeric>

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Random, SeedGivesTheStandardEngineSequence) {
  // The first output of mt19937 seeded with 5489 is fixed by the C++ standard.
  Random::Seed(5489);
  EXPECT_EQ(Random::Next(), 3499211612u);
  Random::Seed(5489);
  // Value uses the top 24 bits of a draw divided by 2 to the power of 24. A float holds 24 bits
  // exactly, so nothing rounds up to 1.0; here the result is about 0.8147.
  EXPECT_EQ(Random::Value(), static_cast<float>(3499211612u >> 8) / 16777216.0f);
}

TEST(Random, SameSeedSameDraws) {
  // Mixes the three kinds of draw, so the comparison also fails if one of them uses up a varying
  // number of outputs.
  auto draw = [] {
    std::vector<float> values;
    for (int i = 0; i < 50; ++i) {
      values.push_back(Random::Value());
      values.push_back(static_cast<float>(Random::Range(-3, 9)));
      values.push_back(Random::Range(2.0f, 5.0f));
    }
    return values;
  };
  Random::Seed(77);
  const auto first = draw();
  Random::Seed(77);
  EXPECT_EQ(draw(), first);
  Random::Seed(78);
  EXPECT_NE(draw(), first);
}

TEST(Random, RangesStayInBounds) {
  Random::Seed(1);
  std::vector<int> seen(5, 0);
  for (int i = 0; i < 5000; ++i) {
    const float v = Random::Value();
    ASSERT_GE(v, 0.0f);
    ASSERT_LT(v, 1.0f);
    // The upper bound is excluded for integers, so only 10 to 14 can occur, one slot each in seen.
    // The float range below may reach its upper end.
    const int r = Random::Range(10, 15);
    ASSERT_GE(r, 10);
    ASSERT_LT(r, 15);
    ++seen[r - 10];
    const float f = Random::Range(0.1f, 0.3f);
    ASSERT_GE(f, 0.1f);
    ASSERT_LE(f, 0.3f);
  }
  for (int count : seen) EXPECT_GT(count, 850);  // about 1000 each

  // The distance between these bounds is 4294967295, which overflows an int, so the width has to
  // be computed in a larger or unsigned type.
  const int wide = Random::Range(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
  EXPECT_LT(wide, std::numeric_limits<int>::max());
  // An empty or reversed integer range returns the first argument, while reversed float bounds
  // still give a value between the two.
  EXPECT_EQ(Random::Range(4, 4), 4);
  EXPECT_EQ(Random::Range(4, 2), 4);
  EXPECT_EQ(Random::Range(2.5f, 2.5f), 2.5f);
  const float reversed = Random::Range(3.0f, 1.0f);
  EXPECT_GE(reversed, 1.0f);
  EXPECT_LE(reversed, 3.0f);
}

TEST(Random, ShuffleIsARepeatablePermutation) {
  std::vector<int> items(20);
  std::iota(items.begin(), items.end(), 0);
  Random::Seed(9);
  auto a = items;
  Random::Shuffle(a);
  Random::Seed(9);
  auto b = items;
  Random::Shuffle(b);
  EXPECT_EQ(a, b);
  EXPECT_NE(a, items);
  // Sorting brings back 0 to 19 only if the shuffle neither lost nor repeated an item.
  std::sort(a.begin(), a.end());
  EXPECT_EQ(a, items);

  std::vector<int> empty;
  Random::Shuffle(empty);
  EXPECT_TRUE(empty.empty());
}

}  // namespace
}  // namespace engine
