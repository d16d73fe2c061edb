/*
 * Formats and parses ISO-8601 times, and lets one stored override stand in for the system clock.
 * The override lives in the current EngineContext behind a mutex, and the calls that ask for "now"
 * all go through Now(), so setting it changes both text forms at once. Parsing runs the text
 * through an IsoReader from left to right, then takes one of two paths: with an offset the instant
 * is computed by plain day arithmetic, without one the C library's local time zone rules decide.
 * Ticks() reads a separate steady clock and ignores the override.
 */
#include "engine/platform/Clock.h"
#include "engine/EngineContext.h"

#include <cstdio>
#include <ctime>
#include <mutex>

namespace engine {
namespace {

using namespace std::chrono;

struct ClockState {
  std::mutex mutex;
  // Empty means the system clock is used.
  std::optional<Clock::TimePoint> now;
};

ClockState& State() {
  return EngineContext::Current().Table<ClockState>();
}

// Rounds down, not towards zero, so times before 1970 keep the right second: half a second before
// the epoch gives -1, which prints as 23:59:59 and not 00:00:00.
std::time_t SecondsOf(Clock::TimePoint time) {
  return static_cast<std::time_t>(floor<seconds>(time).time_since_epoch().count());
}

std::string DateTimeText(const std::tm& tm) {
  char text[64];
  std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d", tm.tm_year + 1900, tm.tm_mon + 1,
                tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec);
  return text;
}

// Days since 1970-01-01 of a civil date (proleptic Gregorian).
std::int64_t DaysFromCivil(std::int64_t y, unsigned m, unsigned d) {
  // The year is counted from March, which puts the leap day at its end. January and February
  // therefore belong to the year before. For 1970-01-01 this gives y = 1969, era 4, yoe 369, doy
  // 306 and doe 135080; 4 * 146097 + 135080 - 719468 is 0.
  y -= m <= 2;
  // Division truncates towards zero, so negative years are shifted first to land in the era below.
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const auto yoe = static_cast<unsigned>(y - era * 400);
  const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

// The month must already be 1 to 12, as it indexes the table. 2000 is a leap year, 1900 is not.
unsigned DaysInMonth(int year, unsigned month) {
  static constexpr unsigned DAYS[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  return month == 2 && leap ? 29 : DAYS[month - 1];
}

// A cursor over the text: a successful read consumes what it matched, and a failed one consumes
// nothing, so a caller can try alternatives in turn.
class IsoReader {
 public:
  explicit IsoReader(std::string_view text) : text(text) {}

  // Takes exactly this many digits, so "5" is refused where "05" is wanted. No sign is accepted,
  // hence the value is never negative.
  bool Number(int digits, int& value) {
    if (text.size() < static_cast<size_t>(digits)) return false;
    value = 0;
    for (int i = 0; i < digits; ++i) {
      const char c = text[static_cast<size_t>(i)];
      if (c < '0' || c > '9') return false;
      value = value * 10 + (c - '0');
    }
    text.remove_prefix(static_cast<size_t>(digits));
    return true;
  }
  bool Char(char c) { return Any(std::string_view(&c, 1)); }
  bool Any(std::string_view chars) {
    if (text.empty() || chars.find(text.front()) == std::string_view::npos) return false;
    // Kept so that the caller can tell which of several characters matched; ReadOffset needs it
    // for the sign.
    last = text.front();
    text.remove_prefix(1);
    return true;
  }
  // Up to nanoseconds; further digits are dropped.
  nanoseconds Fraction() {
    std::int64_t value = 0;
    int digits = 0;
    while (!text.empty() && text.front() >= '0' && text.front() <= '9') {
      if (digits < 9) {
        value = value * 10 + (text.front() - '0');
        ++digits;
      }
      text.remove_prefix(1);
    }
    // Scales short fractions up to nanoseconds: ".25" reads as 25 with two digits, then becomes
    // 250000000.
    for (; digits < 9; ++digits) value *= 10;
    return nanoseconds(value);
  }
  bool AtEnd() const { return text.empty(); }
  char Last() const { return last; }

 private:
  std::string_view text;
  char last = 0;
};

struct ParsedOffset {
  bool present = false;
  int minutes = 0;
};

// Succeeds only when the offset, if there is one, ends the text. "-03:30" gives -(3 * 60 + 30) =
// -210 minutes, and an empty rest leaves present false, which ParseIso takes as local time.
bool ReadOffset(IsoReader& in, ParsedOffset& offset) {
  if (in.AtEnd()) return true;
  offset.present = true;
  if (in.Char('Z') || in.Char('z')) return in.AtEnd();
  if (!in.Any("+-")) return false;
  const int sign = in.Last() == '-' ? -1 : 1;
  int hours = 0, minutes = 0;
  if (!in.Number(2, hours) || hours > 23) return false;
  if (!in.AtEnd()) {
    // The result is ignored because the colon is optional; after a colon the minutes are still
    // required.
    in.Char(':');
    if (!in.Number(2, minutes) || minutes > 59) return false;
  }
  offset.minutes = sign * (hours * 60 + minutes);
  return in.AtEnd();
}

}  // namespace

Clock::TimePoint Clock::Now() {
  {
    std::lock_guard lock(State().mutex);
    if (State().now) return *State().now;
  }
  return system_clock::now();
}

std::string Clock::NowLocalIso() {
  return ToLocalIso(Now());
}

std::string Clock::NowUtcIso() {
  return ToUtcIso(Now());
}

std::string Clock::ToUtcIso(TimePoint time) {
  const std::time_t seconds = SecondsOf(time);
  std::tm tm{};
  gmtime_r(&seconds, &tm);
  return DateTimeText(tm) + "Z";
}

std::string Clock::ToLocalIso(TimePoint time) {
  const std::time_t seconds = SecondsOf(time);
  std::tm tm{};
  localtime_r(&seconds, &tm);
  const long offset = tm.tm_gmtoff / 60;
  // Sign and size are split so that neither part prints its own minus: an offset of -210 minutes
  // becomes "-03:30".
  const long magnitude = offset < 0 ? -offset : offset;
  char zone[40];
  std::snprintf(zone, sizeof zone, "%c%02ld:%02ld", offset < 0 ? '-' : '+', magnitude / 60, magnitude % 60);
  return DateTimeText(tm) + zone;
}

std::optional<Clock::TimePoint> Clock::ParseIso(std::string_view text) {
  IsoReader in(text);
  // Left unset on purpose: the chain below returns at the first failed read, so no field is used
  // before it has a value.
  int year, month, day, hour, minute, second;
  if (!in.Number(4, year) || !in.Char('-') || !in.Number(2, month) || !in.Char('-') || !in.Number(2, day) ||
      !in.Any("Tt ") || !in.Number(2, hour) || !in.Char(':') || !in.Number(2, minute) || !in.Char(':') ||
      !in.Number(2, second)) {
    return std::nullopt;
  }
  // The month is tested before DaysInMonth uses it. Second 60 is refused, so a leap second does
  // not parse.
  if (month < 1 || month > 12 || day < 1 || static_cast<unsigned>(day) > DaysInMonth(year, month) ||
      hour > 23 || minute > 59 || second > 59) {
    return std::nullopt;
  }
  nanoseconds fraction{0};
  if (in.Any(".,")) fraction = in.Fraction();
  ParsedOffset offset;
  if (!ReadOffset(in, offset)) return std::nullopt;

  if (!offset.present) {
    // The fraction is added afterwards, since the local fields carry whole seconds only.
    const std::optional<TimePoint> local = FromLocalFields(year, month, day, hour, minute, second);
    if (!local) return std::nullopt;
    return *local + duration_cast<system_clock::duration>(fraction);
  }
  const std::int64_t days = DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day));
  // Local time minus offset is UTC: 13:45:12+02:00 subtracts 7200 seconds and gives 11:45:12.
  const std::int64_t utc = days * 86400 + hour * 3600 + minute * 60 + second - offset.minutes * 60;
  return TimePoint(duration_cast<system_clock::duration>(seconds(utc) + fraction));
}

std::optional<Clock::TimePoint> Clock::FromLocalFields(int year, int month, int day, int hour, int minute,
                                                       int second) {
  std::tm tm{};
  tm.tm_year = year - 1900;
  tm.tm_mon = month - 1;
  tm.tm_mday = day;
  tm.tm_hour = hour;
  tm.tm_min = minute;
  tm.tm_sec = second;
  // Lets mktime work out whether daylight saving applies on that date.
  tm.tm_isdst = -1;
  const std::time_t local = std::mktime(&tm);
  // mktime rolls a 31st of a short month into the next one
  if (tm.tm_mday != day) return std::nullopt;
  return system_clock::from_time_t(local);
}

std::int64_t Clock::Ticks() {
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

// Passing nothing brings the system clock back.
void Clock::SetNowOverride(std::optional<TimePoint> now) {
  std::lock_guard lock(State().mutex);
  State().now = now;
}

}  // namespace engine
