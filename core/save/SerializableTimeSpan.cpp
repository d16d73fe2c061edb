#include "core/save/SerializableTimeSpan.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include <nlohmann/json.hpp>

SerializableTimeSpan::SerializableTimeSpan(int hours, int minutes, int seconds) {
  _hours = hours;
  AddMinutes(minutes);
  AddSeconds(seconds);
}

// Sums are taken in 64 bits and carried as before; once the hours pass the top of their range the span
// stays at its largest value instead of wrapping.
SerializableTimeSpan& SerializableTimeSpan::AddSeconds(int s) {
  const long long sum = static_cast<long long>(_seconds) + s;
  if (sum < 60) return Store(_hours, _minutes, sum);
  long long minutes = _minutes + sum / 60;
  long long hours = _hours;
  if (minutes >= 60) {
    hours += minutes / 60;
    minutes %= 60;
  }
  return Store(hours, minutes, sum % 60);
}

SerializableTimeSpan& SerializableTimeSpan::AddMinutes(int m) {
  long long minutes = static_cast<long long>(_minutes) + m;
  long long hours = _hours;
  if (minutes >= 60) {
    hours += minutes / 60;
    minutes %= 60;
  }
  return Store(hours, minutes, _seconds);
}

SerializableTimeSpan& SerializableTimeSpan::AddHours(int hours) {
  return Store(static_cast<long long>(_hours) + hours, _minutes, _seconds);
}

SerializableTimeSpan& SerializableTimeSpan::Store(long long hours, long long minutes, long long seconds) {
  constexpr long long TOP = std::numeric_limits<int>::max();
  constexpr long long BOTTOM = std::numeric_limits<int>::min();
  if (hours > TOP) {
    hours = TOP;
    minutes = 59;
    seconds = 59;
  }
  _hours = static_cast<int>(std::max(hours, BOTTOM));
  _minutes = static_cast<int>(std::clamp(minutes, BOTTOM, TOP));
  _seconds = static_cast<int>(std::clamp(seconds, BOTTOM, TOP));
  return *this;
}

int SerializableTimeSpan::GetHashCode() const {
  // Kept bit for bit with the stored form's hash, so it wraps in 32 bits.
  const std::uint32_t hash = static_cast<std::uint32_t>(_hours) * static_cast<std::uint32_t>(-2087829359) +
                             static_cast<std::uint32_t>(_minutes) * static_cast<std::uint32_t>(-1521134295) +
                             static_cast<std::uint32_t>(_seconds) - 1520716729u;
  return static_cast<std::int32_t>(hash);
}

std::string SerializableTimeSpan::ToString() const {
  return std::to_string(_hours) + ":" + std::to_string(_minutes) + ":" + std::to_string(_seconds);
}
