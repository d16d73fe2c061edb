#pragma once

#include <filesystem>
#include <optional>
#include <vector>

#include "LevelCatalogue.h"
#include "ShotSearch.h"

namespace solver {

// Wins found by earlier searches are kept beside the level modules. A fresh run that replays one to a win
// proves its level without a new search; one that no longer wins (the level changed) is searched again.
std::filesystem::path KeptProof(const LevelEntry& level);
// Copies the level's kept proof to `script` and replays it.
bool KeptProofWins(const LevelEntry& level, const std::filesystem::path& script,
                   const std::filesystem::path& seedData, const std::filesystem::path& work);
// The first of the wins that a fresh run of the game replays to a win, its script left at `script`.
std::optional<Candidate> FirstReplayedWin(const std::vector<Candidate>& wins,
                                          const std::filesystem::path& script, const LevelEntry& level,
                                          const std::filesystem::path& seedData,
                                          const std::filesystem::path& work, const GameSession& game);

}  // namespace solver
