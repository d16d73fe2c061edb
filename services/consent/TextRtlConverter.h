#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

// String operations of the consent module for right-to-left texts, by characters (code points).
class TextRtlConverter {
 public:
  // The input's characters in reverse order, built as reverse each word, reverse all, reverse each word.
  static std::string SwitchRTL(std::string_view input);
  static std::string Reverse(std::string_view input);
  // Splits at single spaces (empty words kept), reverses each word and joins them with single spaces.
  static std::string ReverseEachWord(std::string_view input);
  static std::string Reversed(std::string_view input) { return Reverse(input); }
  static std::string Reversed2(std::string_view input) { return Reverse(input); }
  static std::string CapitalizedTheFirstLetter(std::string_view input);
  static std::string BreakToEachWord(std::string_view input);
  static std::string BreakToEachWord2(std::string_view input);
  static std::string ToCamelCase(std::string_view input);
  // A text in display order (each line reversed) broken into lines for which `fits` holds: every line is
  // read from its right end, so its words fill the lines from the right, the first words on top. A
  // word too wide for any line stands on a line of its own.
  static std::string BreakDisplayOrderLines(std::string_view text,
                                            const std::function<bool(const std::string&)>& fits);
  // Absent inputs are nothing.
  static std::string RemoveCharacters(const std::optional<std::string>& str1,
                                      const std::optional<std::string>& str2);
};
