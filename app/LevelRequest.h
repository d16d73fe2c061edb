#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/levels/GameMode.h"

// The level a --play text names.
struct LevelRequest {
  GameMode mode = GameMode::Non;
  int absoluteLevelId = 0;
};

// Nothing when the text is malformed or names no level of the mode catalogues; then `error` says so and
// lists each mode with its worlds and levels.
std::optional<LevelRequest> FindRequestedLevel(std::string_view text, std::string& error);
