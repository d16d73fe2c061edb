#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Unicode Devanagari to the legacy 8-bit encoding of the Kruti Dev 010 font, which the consent pop-up
// uses to draw Hindi without a shaping engine.
class UnicodeToKruti {
 public:
  // Index-aligned rows of the common conversion list: longer sequences stand before their parts.
  static const std::vector<std::pair<std::string, std::string>>& Table();

  static std::string Convert(std::string_view unicode_substring);
  // The first occurrence of `find` replaced; no occurrence, no change.
  static std::string ReplaceFirstOccurrence(std::string_view source, std::string_view find,
                                            std::string_view replace);
};
