/*
 * Checks durations and number formatting through tables of inputs and exact expected strings. The
 * span tests cover carrying, ordering and hashing; the formatter tests cover the long and short
 * time forms, digit grouping and the cleaning of ids.
 */
#include <gtest/gtest.h>

#include "core/save/SerializableTimeSpan.h"
#include "core/text/StringFormater.h"

namespace {

TEST(SerializableTimeSpan, AddSecondsCarriesIntoMinutesAndHours) {
  struct Case {
    SerializableTimeSpan start;
    int add;
    int h, m, s;
  } cases[] = {
      {SerializableTimeSpan(0, 59, 55), 10, 1, 0, 5},
      {SerializableTimeSpan(0, 0, 55), 10, 0, 1, 5},
      {SerializableTimeSpan(0, 0, 0), 59, 0, 0, 59},
      {SerializableTimeSpan(5, 59, 59), 3601, 7, 0, 0},
  };
  for (Case& c : cases) {
    c.start.AddSeconds(c.add);
    EXPECT_EQ(c.start.Hours(), c.h);
    EXPECT_EQ(c.start.Minutes(), c.m);
    EXPECT_EQ(c.start.Seconds(), c.s);
  }
}

TEST(SerializableTimeSpan, ConstructorsCarryAndCompareByTotalSeconds) {
  const SerializableTimeSpan fromSeconds(3725);
  EXPECT_EQ(fromSeconds.ToString(), "1:2:5");
  EXPECT_EQ(SerializableTimeSpan(1, 2, 3).ToString(), "1:2:3");
  EXPECT_EQ(SerializableTimeSpan(0, 125, 0), SerializableTimeSpan(2, 5, 0));
  EXPECT_LT(SerializableTimeSpan(5, 0), SerializableTimeSpan(7, 0));
  // Two arguments are minutes and seconds, so this sets 3600 seconds against 3599.
  EXPECT_GE(SerializableTimeSpan(1, 0, 0), SerializableTimeSpan(59, 59));
  EXPECT_EQ(SerializableTimeSpan().GetHashCode(), -1520716729);
  // Wraps as 32-bit arithmetic does rather than overflowing.
  EXPECT_EQ(SerializableTimeSpan(1, 0, 0).GetHashCode(),
            static_cast<int>(-2087829359LL - 1520716729LL + 4294967296LL));
}

TEST(StringFormater, Durations) {
  // The short form drops seconds once there is a full minute, so 65 gives "1min". Negative input
  // shows as zero in the long form, while the short form keeps -5 and is empty for -60.
  struct Case {
    int seconds;
    const char* complete;
    const char* shortForm;
  } cases[] = {
      {3725, "1:02:05", "1h 2min"},    {65, "1:05", "1min"}, {5, "0:05", "5s"},
      {125, "2:05", "2min"},           {45, "0:45", "45s"},  {0, "0:00", "0s"},
      {36000, "10:00:00", "10h 0min"}, {-5, "0:00", "-5s"},  {-60, "0:00", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(StringFormater::FormatSecondsToCompleteTime(c.seconds), c.complete) << c.seconds;
    EXPECT_EQ(StringFormater::FormatSeconds(c.seconds), c.shortForm) << c.seconds;
  }
}

TEST(StringFormater, NumbersAndIds) {
  EXPECT_EQ(StringFormater::NumberThousandSpaces(1234567), "1 234 567");
  EXPECT_EQ(StringFormater::NumberThousandSpaces(999), "999");
  EXPECT_EQ(StringFormater::NumberThousandSpaces(-1234), "-1 234");
  // A half rounds away from zero here; rounding to even would give 1 234.
  EXPECT_EQ(StringFormater::NumberThousandSpaces(1234.5f), "1 235");
  // Non-digits go first, leaving 00123, and then the leading zeros.
  EXPECT_EQ(StringFormater::FormatStringToId("id: 00a12-3"), "123");
  EXPECT_EQ(StringFormater::RemoveZerosFromBegining("000"), "");
}

}  // namespace
