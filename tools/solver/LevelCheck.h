#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace solver {

class GameSession;

struct CheckResult {
  bool ok = false;
  std::vector<std::string> problems;
};

// The booted level against what every level needs: no error lines in the log, an enemy, a character to
// aim with standing in the view.
CheckResult CheckLevel(GameSession& game, const std::filesystem::path& data);

}  // namespace solver
