#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "LevelCatalogue.h"

namespace solver {

// What a level's result line must show: the check passed, a win proven, and on each world past the first
// fewer than a third of random shots winning (a tenth on a world's last level): a level a random shot
// wins is not a puzzle.
struct Rules {
  // The first rule the result breaks, or empty when it holds them all.
  static std::string Broken(const LevelEntry& level, const nlohmann::json& r);
};

}  // namespace solver
