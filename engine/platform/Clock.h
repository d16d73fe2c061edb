#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Wall-clock time as ISO-8601 text, and steady millisecond ticks. Tests may fix "now".
class Clock {
 public:
  using TimePoint = std::chrono::system_clock::time_point;

  // The override when one is set, else the system clock.
  static TimePoint Now();
  // "2024-05-01T13:45:12+02:00"
  static std::string NowLocalIso();
  // "2024-05-01T11:45:12Z"
  static std::string NowUtcIso();
  static std::string ToLocalIso(TimePoint time);
  static std::string ToUtcIso(TimePoint time);

  // "YYYY-MM-DDTHH:MM:SS" ('T' or a space), optional fraction, then "Z", "+hh:mm", "+hhmm", "+hh" or
  // nothing (local time). Nothing when the text is not such a time.
  static std::optional<TimePoint> ParseIso(std::string_view text);
  // The device's local wall time at these fields; nothing when the day does not exist in that month.
  static std::optional<TimePoint> FromLocalFields(int year, int month, int day, int hour, int minute,
                                                  int second);

  // Milliseconds of a steady clock; only differences mean anything.
  static std::int64_t Ticks();

  static void SetNowOverride(std::optional<TimePoint> now);
};

}  // namespace engine
