#pragma once

#include <vector>

#include "ShotSearch.h"

namespace solver {

// A boss fight, one shot at a time: each step keeps the first shot that takes the fight a step on
// without losing, and the next shot is searched after it.
class BossFightSearch {
 public:
  BossFightSearch(ShotSearch& shots, const LevelEntry& level, Aim aim);
  std::vector<Candidate> Run();

 private:
  std::vector<Shot> BossGrid() const;

  ShotSearch& shots_;
  LevelEntry level_;
  bool gun_;
};

}  // namespace solver
