/*
 * Tries wins, whether stored or newly found, by replaying their scripts in a fresh run, leaving
 * the script it tried at `script`.
 */
#include "KeptProofs.h"

#include "ReplayScript.h"

namespace fs = std::filesystem;

namespace solver {

fs::path KeptProof(const LevelEntry& level) {
  // Gun:1:2 is kept as Gun_1_2.txt, in a tree beside the data folder.
  return fs::path(TS_DATA_DIR).parent_path() / "tools" / "levels" / "proofs" / (level.FileStem() + ".txt");
}

bool KeptProofWins(const LevelEntry& level, const fs::path& script, const fs::path& seedData,
                   const fs::path& work) {
  const fs::path kept = KeptProof(level);
  if (!fs::exists(kept)) return false;
  fs::copy_file(kept, script, fs::copy_options::overwrite_existing);
  return ReplayWins(script, level, seedData, work);
}

std::optional<Candidate> FirstReplayedWin(const std::vector<Candidate>& wins, const fs::path& script,
                                          const LevelEntry& level, const fs::path& seedData,
                                          const fs::path& work, const GameSession& game) {
  // Each candidate overwrites the last one's script, so when none wins, a failed script is left
  // behind for the caller to remove.
  for (const Candidate& win : wins) {
    WriteScript(script, level, win.result, game.BootFrames());
    if (ReplayWins(script, level, seedData, work)) return win;
  }
  return std::nullopt;
}

}  // namespace solver
