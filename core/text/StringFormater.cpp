/*
 * Turns ids, numbers and durations into display text without keeping any state. Both number
 * overloads end in GroupDigits, the float one after rounding and a range check. Input that a
 * formatter rejects gives an empty string.
 */
#include "core/text/StringFormater.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace {

std::string GroupDigits(std::int64_t number) {
  const bool negative = number < 0;
  // Work on the magnitude unsigned so the smallest value has one too.
  std::uint64_t magnitude =
      negative ? 0 - static_cast<std::uint64_t>(number) : static_cast<std::uint64_t>(number);
  std::string digits = std::to_string(magnitude);
  std::string grouped;
  const std::size_t length = digits.size();
  for (std::size_t i = 0; i < length; ++i) {
    // A space goes in wherever the digits left are a multiple of three: 1234567 gets one before
    // the 2 and the 5, giving "1 234 567".
    if (i > 0 && (length - i) % 3 == 0) grouped += ' ';
    grouped += digits[i];
  }
  return negative ? "-" + grouped : grouped;
}

std::string TwoDigits(int value) {
  return (value <= 9 ? "0" : "") + std::to_string(value);
}

}  // namespace

std::string StringFormater::RemoveNonDigitCharacters(std::string_view stringToConvert) {
  std::string digits;
  for (char c : stringToConvert)
    if (c >= '0' && c <= '9') digits += c;
  return digits;
}

std::string StringFormater::RemoveZerosFromBegining(std::string_view stringToConvert) {
  // Text of zeros alone, or empty text, gives an empty string, so "00" does not become "0".
  const std::size_t first = stringToConvert.find_first_not_of('0');
  return first == std::string_view::npos ? std::string() : std::string(stringToConvert.substr(first));
}

// Digits are filtered first so that zeros behind a prefix become leading ones: "AB-0042" gives
// "0042", then "42".
std::string StringFormater::FormatStringToId(std::string_view input) {
  return RemoveZerosFromBegining(RemoveNonDigitCharacters(input));
}

std::string StringFormater::NumberThousandSpaces(int number) {
  return GroupDigits(number);
}

std::string StringFormater::NumberThousandSpaces(float number) {
  if (!std::isfinite(number)) return "";
  const double limit = static_cast<double>(std::numeric_limits<std::int64_t>::max());
  const double rounded = std::round(static_cast<double>(number));  // halves away from zero
  // As a double the limit rounds up to 2^63, which no longer fits the integer, hence >= rather
  // than >.
  if (rounded >= limit || rounded <= -limit) return "";
  return GroupDigits(static_cast<std::int64_t>(rounded));
}

std::string StringFormater::FormatSeconds(int timeInSeconds) {
  if (timeInSeconds <= -60) return "";
  const int hours = timeInSeconds / 3600;
  const int withinHour = timeInSeconds % 3600;
  // Smaller units are dropped, not rounded: 3725 gives "1h 2min" and 125 gives "2min".
  if (hours > 0) return std::to_string(hours) + "h " + std::to_string(withinHour / 60) + "min";
  if (withinHour >= 60) return std::to_string(withinHour / 60) + "min";
  return std::to_string(withinHour % 60) + "s";
}

std::string StringFormater::FormatSecondsToCompleteTime(int timeInSeconds) {
  const int time = timeInSeconds < 0 ? 0 : timeInSeconds;
  const int hours = time / 3600;
  const int minutes = time % 3600 / 60;
  const int seconds = time % 60;
  std::string text;
  if (hours > 0) text += std::to_string(hours) + ":";
  // Minutes are padded only behind hours: 3725 gives "1:02:05", 65 gives "1:05".
  text += hours > 0 ? TwoDigits(minutes) : std::to_string(minutes);
  return text + ":" + TwoDigits(seconds);
}
