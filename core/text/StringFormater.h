/*
 * Static helpers that return new strings; the two NumberThousandSpaces overloads differ in that
 * the float one rounds to a whole number and can return empty text.
 */
#pragma once

#include <string>
#include <string_view>

// Text forms of ids, grouped numbers and durations.
class StringFormater {
 public:
  static std::string RemoveNonDigitCharacters(std::string_view stringToConvert);
  static std::string RemoveZerosFromBegining(std::string_view stringToConvert);
  static std::string FormatStringToId(std::string_view input);
  static std::string NumberThousandSpaces(int number);
  static std::string NumberThousandSpaces(float number);
  static std::string FormatSeconds(int timeInSeconds);
  static std::string FormatSecondsToCompleteTime(int timeInSeconds);
};
