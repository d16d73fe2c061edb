#pragma once

#include <functional>
#include <string>
#include <vector>

#include "GameSession.h"
#include "LevelCatalogue.h"
#include "Shot.h"

namespace solver {

struct Candidate {
  std::vector<Shot> shots;
  AttemptResult result;
};

// The search for winning shot sequences on one level: random shots, a grid refined around the shots that
// killed most and grown a shot at a time, grab-and-throw pairs in the force mode, planned courses for a
// steered missile. Every attempt is played by the game session.
class ShotSearch {
 public:
  ShotSearch(GameSession& game, const LevelEntry& level, Aim aim);

  // The share of seeded random single shots that win.
  double RandomShare();
  // The wins found so far, or those of a search that stops at its first.
  std::vector<Candidate> Search();

  // Plays the shots; a win is kept (up to eight) once the proof, if any, accepts it.
  Candidate Try(const std::vector<Shot>& shots);
  bool HasWin() const { return !wins_.empty(); }
  int Attempts() const { return attempts_; }
  const std::vector<Candidate>& Wins() const { return wins_; }
  void ForgetWins() { wins_.clear(); }
  // From now on a win counts only when `proof` accepts it (a fresh run replays it).
  void RequireProof(std::function<bool(const Candidate&)> proof) { proof_ = std::move(proof); }

  // Every strength share from the strongest down, each all around at even angles.
  static std::vector<Shot> Grid(int angles, int strengths);

 private:
  std::vector<Shot> Around(const Shot& centre) const;
  std::vector<Candidate> SearchForce();
  std::vector<Candidate> SearchMissile();

  GameSession& game_;
  LevelEntry level_;
  bool gun_;
  Aim aim_;
  std::vector<float> grabAngles_;
  std::vector<Shot> courses_;
  std::vector<Candidate> wins_;
  std::function<bool(const Candidate&)> proof_;
  int attempts_ = 0;
};

// The shots as the report's "shot" column writes them.
std::string Describe(const std::vector<Shot>& shots, Aim aim);

}  // namespace solver
