#pragma once

#include <filesystem>
#include <optional>
#include <vector>

#include <nlohmann/json.hpp>

#include "GameSession.h"
#include "LevelCatalogue.h"
#include "ShotSearch.h"

namespace solver {

// One level in this process: the game booted on a fresh data folder, the level checked, its random share
// measured and a win proven by a fresh run (a kept proof, a random shot's win, or a search's). Prints the
// level's one result line.
class LevelRun {
 public:
  LevelRun(const LevelEntry& level, const std::filesystem::path& out);
  int Run(bool checkOnly);

 private:
  // How the win was proven, if it was.
  struct Proof {
    bool kept = false;
    std::optional<Candidate> proven;
    std::vector<Candidate> wins;
  };

  Proof ProveWin(ShotSearch& search, Aim aim);
  void AddProof(const Proof& proof, Aim aim);
  int Print(int exitCode) const;

  LevelEntry level_;
  std::filesystem::path work_;
  std::filesystem::path seedData_;
  std::filesystem::path data_;
  std::filesystem::path script_;
  // Booted only once its data folder is ready.
  std::optional<GameSession> game_;
  nlohmann::json report_;
};

}  // namespace solver
