#include "BossFightSearch.h"

#include <optional>

namespace solver {

namespace {

bool Steps(const Candidate& c, int progress) {
  return !c.result.lost && c.result.bossProgress > progress;
}

}  // namespace

BossFightSearch::BossFightSearch(ShotSearch& shots, const LevelEntry& level, Aim aim)
    : shots_(shots), level_(level), gun_(aim == Aim::Gun) {}

std::vector<Candidate> BossFightSearch::Run() {
  std::vector<Shot> fought;
  int progress = 0;
  const int shotsMax = gun_ ? level_.bullets : BOSS_SHOTS_MAX;
  for (int depth = 1; depth <= shotsMax && !shots_.HasWin(); ++depth) {
    std::optional<Candidate> step;
    for (const Shot& s : BossGrid()) {
      std::vector<Shot> shots = fought;
      shots.push_back(s);
      Candidate c = shots_.Try(shots);
      if (shots_.HasWin()) return shots_.Wins();
      // A throw that lands by a hair does not stay landed from one run to the next: a step must
      // take the fight on twice.
      if (!Steps(c, progress)) continue;
      const Candidate again = shots_.Try(shots);
      if (shots_.HasWin()) return shots_.Wins();
      if (Steps(again, progress)) {
        step = c;
        break;
      }
    }
    if (!step) break;
    fought = step->shots;
    progress = step->result.bossProgress;
  }
  return shots_.Wins();
}

// Middle strengths first: a fleeing or striking throw rarely wants the longest.
std::vector<Shot> BossFightSearch::BossGrid() const {
  if (gun_) return ShotSearch::Grid(120, 1);
  std::vector<Shot> grid;
  for (float strength : {0.5f, 0.75f, 0.25f, 1.0f})
    for (int a = 0; a < 48; ++a) grid.push_back({360.0f * a / 48, strength});
  return grid;
}

}  // namespace solver
