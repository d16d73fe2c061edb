/*
 * Checks the clock's ISO text in UTC and local time, the parser that reads it back, and the steady
 * tick counter. Tests fix the current time through a global override, which the fixture clears
 * after each one so that real time returns.
 */
#include "engine/platform/Clock.h"

#include <cstdlib>
#include <ctime>

#include <gtest/gtest.h>

#include "PlatformTestSupport.h"

namespace engine {
namespace {

using namespace std::chrono;

Clock::TimePoint Utc(std::int64_t secondsSinceEpoch) {
  return Clock::TimePoint(seconds(secondsSinceEpoch));
}

// 2024-05-01T11:45:12Z
constexpr std::int64_t MAY_FIRST = 1714563912;

class ClockTest : public ::testing::Test {
 protected:
  ~ClockTest() override { Clock::SetNowOverride(std::nullopt); }
};

TEST_F(ClockTest, OverrideFixesNow) {
  // The extra 999 ms must be cut off, not rounded up to second 13.
  Clock::SetNowOverride(Utc(MAY_FIRST) + milliseconds(999));
  EXPECT_EQ(Clock::NowUtcIso(), "2024-05-01T11:45:12Z");
  EXPECT_EQ(Clock::ParseIso(Clock::NowLocalIso()), Utc(MAY_FIRST));
  Clock::SetNowOverride(std::nullopt);
  EXPECT_GT(Clock::Now(), Utc(MAY_FIRST));
}

TEST_F(ClockTest, LocalTextCarriesTheZoneOffset) {
  // POSIX TZ strings count hours west of Greenwich as positive, so "XST-2" means +02:00 and "YST5"
  // means -05:00.
  test::ScopedEnv zone("TZ", "XST-2");
  EXPECT_EQ(Clock::ToLocalIso(Utc(MAY_FIRST)), "2024-05-01T13:45:12+02:00");
  zone.Apply("YST5");
  EXPECT_EQ(Clock::ToLocalIso(Utc(MAY_FIRST)), "2024-05-01T06:45:12-05:00");
  // Text without a zone is read as local time, so this only holds while YST5 is in force.
  EXPECT_EQ(Clock::ParseIso("2024-05-01T06:45:12"), Utc(MAY_FIRST));
}

TEST_F(ClockTest, ParsesIsoForms) {
  // Fractions may have seven digits: .1234567 s is 123456700 ns. The last case lies before the
  // epoch, so -1 is a valid time and not an error mark.
  const std::pair<const char*, Clock::TimePoint> cases[] = {
      {"2024-05-01T11:45:12Z", Utc(MAY_FIRST)},
      {"2024-05-01 11:45:12z", Utc(MAY_FIRST)},
      {"2024-05-01T13:45:12+02:00", Utc(MAY_FIRST)},
      {"2024-05-01T06:45:12-0500", Utc(MAY_FIRST)},
      {"2024-05-01T12:45:12+01", Utc(MAY_FIRST)},
      {"2024-05-01T11:45:12.250Z", Utc(MAY_FIRST) + milliseconds(250)},
      {"2024-05-01T11:45:12.1234567+00:00", Utc(MAY_FIRST) + nanoseconds(123456700)},
      {"1970-01-01T00:00:00Z", Utc(0)},
      {"2024-02-29T00:00:00Z", Utc(1709164800)},
      {"1969-12-31T23:59:59Z", Utc(-1)},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(Clock::ParseIso(text), expected) << text;
}

TEST_F(ClockTest, RejectsWhatIsNotAnIsoTime) {
  for (const char* text :
       {"", "2024-05-01", "2024-5-01T11:45:12Z", "2024-13-01T00:00:00Z", "2023-02-29T00:00:00Z",
        "2024-04-31T00:00:00Z", "2024-05-01T24:00:00Z", "2024-05-01T11:60:00Z", "2024-05-01T11:45:12+24:00",
        "2024-05-01T11:45:12Zjunk", "2024-05-01T11:45:12 ", "05/01/2024 11:45:12"}) {
    EXPECT_FALSE(Clock::ParseIso(text)) << text;
  }
}

TEST_F(ClockTest, TicksAreSteadyMilliseconds) {
  const auto before = Clock::Ticks();
  // Moving the wall clock back to 1970 must not disturb the ticks.
  Clock::SetNowOverride(Utc(0));
  const auto after = Clock::Ticks();
  EXPECT_GE(after, before);
  EXPECT_LT(after - before, 1000);
}

}  // namespace
}  // namespace engine
