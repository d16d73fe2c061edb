/*
 * Checks that BankClock reads month-first stamps as the same moment as their ISO form and refuses
 * malformed or impossible ones. The expected moment comes from engine::Clock::ParseIso, so no case
 * holds a raw time value.
 */
#include "meta/gym/BankClock.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

struct MonthFirstCase {
  std::string stamp;
  std::optional<std::string> sameAsIso;  // nothing when the stamp must not be read
};

class BankClockMonthFirst : public testing::TestWithParam<MonthFirstCase> {};

TEST_P(BankClockMonthFirst, ReadsAsTheLocalIsoForm) {
  const MonthFirstCase& c = GetParam();
  const auto read = BankClock::Read(c.stamp);
  if (!c.sameAsIso) {
    EXPECT_FALSE(read.has_value()) << c.stamp;
    return;
  }
  const auto expected = engine::Clock::ParseIso(*c.sameAsIso);
  // Tells a mistyped case apart from a failure of the reader under test.
  ASSERT_TRUE(expected.has_value());
  ASSERT_TRUE(read.has_value()) << c.stamp;
  EXPECT_EQ(*read, *expected) << c.stamp;
}

// 12 AM becomes hour 0 while 12 pm stays 12, in either letter case, and a stamp without a suffix
// is read as 24-hour time. Refused are 31 April, 29 February outside a leap year, month 13, hour
// 13 with PM, and trailing text.
INSTANTIATE_TEST_SUITE_P(Stamps, BankClockMonthFirst,
                         testing::Values(MonthFirstCase{"5/1/2024 1:45:12 PM", "2024-05-01 13:45:12"},
                                         MonthFirstCase{"5/1/2024 12:00:00 AM", "2024-05-01 00:00:00"},
                                         MonthFirstCase{"5/1/2024 12:30:00 pm", "2024-05-01 12:30:00"},
                                         MonthFirstCase{"2/29/2024 13:45:12", "2024-02-29 13:45:12"},
                                         MonthFirstCase{"4/31/2024 1:00:00 PM", std::nullopt},
                                         MonthFirstCase{"2/29/2023 1:00:00 PM", std::nullopt},
                                         MonthFirstCase{"13/1/2024 1:00:00 PM", std::nullopt},
                                         MonthFirstCase{"5/1/2024 13:45:12 PM", std::nullopt},
                                         MonthFirstCase{"5/1/2024 1:45:12 PM later", std::nullopt}));

}  // namespace
