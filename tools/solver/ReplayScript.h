#pragma once

#include <filesystem>

#include "GameSession.h"
#include "LevelCatalogue.h"

namespace solver {

// A data folder whose record already answered the consent question, made by the game itself.
bool PrepareDataFolder(const std::filesystem::path& work, const std::filesystem::path& data);
// The win as an input script for a fresh run with --play, its frames counted from that run's first.
void WriteScript(const std::filesystem::path& file, const LevelEntry& level, const AttemptResult& win,
                 int bootFrames);
// Does a fresh run of the game, on a fresh copy of `seedData`, win the level with the script?
bool ReplayWins(const std::filesystem::path& script, const LevelEntry& level,
                const std::filesystem::path& seedData, const std::filesystem::path& work);

}  // namespace solver
