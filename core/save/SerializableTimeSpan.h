/*
 * Keeps a length of time as three ints and orders spans by their total in seconds. Negative
 * amounts are not borrowed from the next unit: taking 30 seconds from 0:1:10 gives 0:1:-20, which
 * still totals 40. The adders return the span itself, so calls can be chained.
 */
#pragma once

#include <chrono>
#include <string>

// Hours, minutes and seconds as the player record stores them; minutes and seconds carry upwards.
class SerializableTimeSpan {
 public:
  SerializableTimeSpan() = default;
  // Goes through the adders, so 3725 seconds become 1:2:5.
  explicit SerializableTimeSpan(int seconds) : SerializableTimeSpan(0, 0, seconds) {}
  SerializableTimeSpan(int minutes, int seconds) : SerializableTimeSpan(0, minutes, seconds) {}
  SerializableTimeSpan(int hours, int minutes, int seconds);

  int Hours() const { return _hours; }
  int Minutes() const { return _minutes; }
  int Seconds() const { return _seconds; }

  SerializableTimeSpan& AddSeconds(int s);
  SerializableTimeSpan& AddMinutes(int m);
  SerializableTimeSpan& AddHours(int hours);

  // The long long factors make the products 64 bits wide; in 32-bit ints the hours would overflow
  // beyond 596,523.
  long long TotalSeconds() const { return _hours * 3600LL + _minutes * 60LL + _seconds; }
  std::chrono::seconds ToTimeSpan() const { return std::chrono::seconds(TotalSeconds()); }

  bool Equals(const SerializableTimeSpan& other) const { return *this == other; }
  // Equality compares the three parts, while the ordering compares totals: 0:1:-20 and 0:0:40 are
  // unequal, though each is <= the other.
  bool operator==(const SerializableTimeSpan& other) const = default;
  bool operator<(const SerializableTimeSpan& other) const { return TotalSeconds() < other.TotalSeconds(); }
  bool operator>(const SerializableTimeSpan& other) const { return TotalSeconds() > other.TotalSeconds(); }
  bool operator<=(const SerializableTimeSpan& other) const { return TotalSeconds() <= other.TotalSeconds(); }
  bool operator>=(const SerializableTimeSpan& other) const { return TotalSeconds() >= other.TotalSeconds(); }

  int GetHashCode() const;
  std::string ToString() const;

  template <class Self, class Field>
  static void VisitFields(Self& self, Field& field) {
    field("_hours", self._hours);
    field("_minutes", self._minutes);
    field("_seconds", self._seconds);
  }

 private:
  SerializableTimeSpan& Store(long long hours, long long minutes, long long seconds);

  int _hours = 0;
  int _minutes = 0;
  int _seconds = 0;
};
