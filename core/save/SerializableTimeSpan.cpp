#include "core/save/SerializableTimeSpan.h"

#include <cstdint>

#include <nlohmann/json.hpp>

SerializableTimeSpan::SerializableTimeSpan(int hours, int minutes, int seconds) {
  _hours = hours;
  AddMinutes(minutes);
  AddSeconds(seconds);
}

SerializableTimeSpan& SerializableTimeSpan::AddSeconds(int s) {
  const int sum = _seconds + s;
  _seconds = sum;
  if (sum >= 60) {
    _minutes += sum / 60;
    if (_minutes >= 60) {
      _hours += _minutes / 60;
      _minutes %= 60;
    }
    _seconds = sum % 60;
  }
  return *this;
}

SerializableTimeSpan& SerializableTimeSpan::AddMinutes(int m) {
  _minutes += m;
  if (_minutes >= 60) {
    _hours += _minutes / 60;
    _minutes %= 60;
  }
  return *this;
}

SerializableTimeSpan& SerializableTimeSpan::AddHours(int hours) {
  _hours += hours;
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

void to_json(engine::OrderedJson& j, const SerializableTimeSpan& span) {
  j = engine::OrderedJson::object();
  j["_hours"] = span._hours;
  j["_minutes"] = span._minutes;
  j["_seconds"] = span._seconds;
}

void from_json(const engine::OrderedJson& j, SerializableTimeSpan& span) {
  engine::ReadField(j, "_hours", span._hours);
  engine::ReadField(j, "_minutes", span._minutes);
  engine::ReadField(j, "_seconds", span._seconds);
}
