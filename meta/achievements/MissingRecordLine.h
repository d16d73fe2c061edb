#pragma once

#include <string_view>

// Progress is never kept in this game, so every progress look-up misses and logs this line: the run's
// checks read it as expected, not as a fault.
inline constexpr std::string_view MISSING_RECORD_ERROR =
    "[ACHIEVEMENTS] Couldn't find achievement with given Id: ";

inline bool IsMissingRecordError(std::string_view message) {
  return message.starts_with(MISSING_RECORD_ERROR);
}
