/*
 * Writes time stamps in one form, reads several, and measures the minutes since a stamp. Read
 * tries ISO first and falls back to the strict month-first parser; MinutesAway builds on Read.
 * Unusable input gives an empty optional rather than a default time.
 */
#include "meta/gym/BankClock.h"

#include <chrono>
#include <ctime>
#include <sstream>

namespace BankClock {

namespace {

// Leading spaces before the number are skipped, but the separator must follow it directly, so
// "5/1" reads and "5 /1" fails. A '\0' separator means none is expected.
bool ReadNumber(std::istringstream& in, int& value, char separator) {
  if (!(in >> value)) return false;
  if (separator == '\0') return true;
  char c = 0;
  return in.get(c) && c == separator;
}

// "M/d/yyyy h:mm:ss AM" (or 24-hour without the AM/PM mark), in the device's local time.
std::optional<engine::Clock::TimePoint> ReadMonthFirstLocal(std::string_view stamp) {
  std::istringstream in{std::string(stamp)};
  int month = 0, day = 0, year = 0, hour = 0, minute = 0, second = 0;
  if (!ReadNumber(in, month, '/') || !ReadNumber(in, day, '/') || !ReadNumber(in, year, '\0'))
    return std::nullopt;
  if (!ReadNumber(in, hour, ':') || !ReadNumber(in, minute, ':') || !ReadNumber(in, second, '\0'))
    return std::nullopt;
  // Stays empty when the text ends after the seconds, which selects the 24-hour reading.
  std::string mark;
  in >> mark;
  std::string rest;
  // Anything after the mark makes the whole stamp unreadable.
  if (in >> rest) return std::nullopt;
  if (mark == "PM" || mark == "pm") {
    if (hour < 1 || hour > 12) return std::nullopt;
    // The remainder handles noon: 12 PM gives 0 + 12 = 12, and 1 PM gives 13.
    hour = hour % 12 + 12;
  } else if (mark == "AM" || mark == "am") {
    if (hour < 1 || hour > 12) return std::nullopt;
    // 12 AM becomes hour 0; the other morning hours are unchanged.
    hour %= 12;
  } else if (!mark.empty()) {
    return std::nullopt;
  }
  // The hour check matters for stamps without a mark, which skipped the 1 to 12 test. Second 60 is
  // accepted, as for a leap second.
  if (month < 1 || month > 12 || day < 1 || day > 31 || year < 1970 || hour > 23 || minute > 59 ||
      second > 60)
    return std::nullopt;
  const std::optional<engine::Clock::TimePoint> local =
      engine::Clock::FromLocalFields(year, month, day, hour, minute, second);
  // The time value -1 is the C library's usual sign of a failed conversion, so it is refused as a
  // result too.
  if (!local || *local == std::chrono::system_clock::from_time_t(static_cast<std::time_t>(-1)))
    return std::nullopt;
  return local;
}

}  // namespace

std::string Stamp(engine::Clock::TimePoint time) {
  return engine::Clock::ToUtcIso(time);
}

std::optional<engine::Clock::TimePoint> Read(std::string_view stamp) {
  // The month-first parser needs slashes, so dashed dates can only be read here.
  if (auto iso = engine::Clock::ParseIso(stamp)) return iso;
  return ReadMonthFirstLocal(stamp);
}

std::optional<double> MinutesAway(std::string_view stamp, engine::Clock::TimePoint now) {
  const auto from = Read(stamp);
  if (!from) return std::nullopt;
  // Fractions are kept: 90 seconds give 1.5. A stamp equal to now gives 0.0, which is a value and
  // not an empty result.
  const double minutes = std::chrono::duration<double, std::ratio<60>>(now - *from).count();
  if (minutes < 0.0) return std::nullopt;
  return minutes;
}

}  // namespace BankClock
