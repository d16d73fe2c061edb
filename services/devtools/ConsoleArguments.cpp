/*
 * Converts console text into typed values and supplies the type names. Parse picks the converter
 * by type, and a text that does not fit yields nullopt instead of a default, so callers can tell a
 * bad argument from 0 or false.
 */
#include "services/devtools/ConsoleArguments.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace ConsoleArguments {

std::optional<int> ParseInt(std::string_view text) {
  // from_chars takes a minus sign but not a plus sign, and never white space.
  const bool plus = !text.empty() && text.front() == '+';
  if (plus) text.remove_prefix(1);
  // "+5" gives 5, while "+", "++5" and "+-5" are refused.
  if (text.empty() || text.front() == '+' || (plus && text.front() == '-')) return std::nullopt;
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The end check refuses trailing characters as in "12a"; the error check refuses numbers outside
  // int, such as 2147483648.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

std::optional<bool> ParseBool(std::string_view text) {
  // Only `text` is lowered, so `word` must be lower case; texts of another length never match.
  auto same = [text](std::string_view word) {
    return std::equal(text.begin(), text.end(), word.begin(), word.end(),
                      [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; });
  };
  if (same("true")) return true;
  if (same("false")) return false;
  return std::nullopt;
}

std::optional<ConsoleValue> Parse(std::string_view text, ConsoleValueType type) {
  switch (type) {
    case ConsoleValueType::Bool:
      if (auto value = ParseBool(text)) return ConsoleValue(*value);
      return std::nullopt;
    case ConsoleValueType::Int:
      if (auto value = ParseInt(text)) return ConsoleValue(*value);
      return std::nullopt;
    case ConsoleValueType::String:
      // Any text fits, the empty one included.
      return ConsoleValue(std::string(text));
  }
  return std::nullopt;
}

const char* ShortTypeName(ConsoleValueType type) {
  switch (type) {
    case ConsoleValueType::Bool:
      return "bool";
    case ConsoleValueType::Int:
      return "int";
    case ConsoleValueType::String:
      return "string";
  }
  return "?";
}

const char* FullTypeName(ConsoleValueType type) {
  return type == ConsoleValueType::String ? "std::string" : ShortTypeName(type);
}

}  // namespace ConsoleArguments
