/*
 * Finds winning shot sequences by playing them in the game session and ranking the outcomes. Every
 * attempt goes through Try, which counts it and stores accepted wins in wins_; the search loops
 * watch HasWin to know when to stop. Search chooses by aim: force and missile have their own
 * routines, while the others run a coarse grid, refine around the best results, then extend the
 * best prefixes shot by shot up to the level's bullets. Wins stored by RandomShare count too, so a
 * later Search returns them at once unless ForgetWins comes between.
 */
#include "ShotSearch.h"

#include <algorithm>
#include <array>
#include <random>
#include <sstream>

#include "MissileCourses.h"
#include "engine/scene/Scene.h"
#include "gameplay/player/DirectionInput.h"
#include "gameplay/player/ForceInteractor.h"

namespace solver {

namespace {

constexpr int FORCE_THROWS = 72;
// Zero comes first, so the straight grab is tried before its neighbours. SearchForce divides by
// this array's size to get the number of bodies back.
constexpr std::array<float, 3> GRAB_JITTER{0.0f, -3.0f, 3.0f};

// A grab toward each body the force can take, a little to either side too.
std::vector<float> GrabAngles(engine::Scene& scene) {
  std::vector<float> angles;
  const DirectionInput* input = scene.FindObjectOfType<DirectionInput>();
  // With no angles SearchForce has nothing to loop over and ends without an attempt.
  if (!input) return angles;
  const Vec2 origin = input->AimPosition().XY();
  for (const ForceMode::ForceInteractor* body : scene.FindObjectsOfType<ForceMode::ForceInteractor>()) {
    const Vec2 to = body->Position() - origin;
    for (float jitter : GRAB_JITTER) angles.push_back(std::atan2(to.y, to.x) * 180.0f / PI + jitter);
  }
  return angles;
}

// A shot that opens the way (a lever, a button) is worth following even when it killed no one.
bool Promising(const AttemptResult& r) {
  return r.kills > 0 || r.switches > 0;
}

// Kills outrank switches: two kills and no switch beat one kill and three switches.
bool Better(const AttemptResult& a, const AttemptResult& b) {
  if (a.kills != b.kills) return a.kills > b.kills;
  return a.switches > b.switches;
}

// The stable sort leaves ties in the order they were tried, which for grid shots means the
// stronger one first. The list is taken by value, so the caller's copy keeps its order and length.
std::vector<Candidate> Best(std::vector<Candidate> all, int n) {
  std::stable_sort(all.begin(), all.end(),
                   [](const Candidate& a, const Candidate& b) { return Better(a.result, b.result); });
  if (static_cast<int>(all.size()) > n) all.resize(n);
  return all;
}

}  // namespace

ShotSearch::ShotSearch(GameSession& game, const LevelEntry& level, Aim aim)
    : game_(game), level_(level), gun_(aim == Aim::Gun), aim_(aim) {
  // Taken from the level as it starts, before any attempt moves its bodies.
  if (aim_ == Aim::Force) grabAngles_ = GrabAngles(game_.GetScene());
  if (aim_ == Aim::Missile) courses_ = PlannedCourses(game_.GetScene());
}

double ShotSearch::RandomShare() {
  // The seed depends only on the level, so repeated calls draw the same shots; level 12 gives 7 *
  // 1000 + 12 = 7012.
  std::mt19937 random(SEED * 1000u + static_cast<unsigned>(level_.absolute));
  std::uniform_real_distribution<float> angle(0.0f, 360.0f);
  std::uniform_real_distribution<float> strength(0.0f, 1.0f);
  int wins = 0;
  for (int i = 0; i < RANDOM_SHOTS; ++i) {
    // Braces evaluate left to right, so the angle is drawn before the strength. Swapping the draws
    // would change every shot of the sequence.
    Shot shot{angle(random), gun_ ? 1.0f : strength(random)};
    if (aim_ == Aim::Force) shot.throwAngle = angle(random);
    // MissileGesture returns no events for a shot without legs, so a random missile shot needs
    // this one straight leg.
    if (aim_ == Aim::Missile) shot.legs = {{shot.angle, 20}};
    // This reads the attempt's own result rather than wins_, so a full list or a refused proof
    // does not lower the share.
    if (Try({shot}).result.won) ++wins;
  }
  return static_cast<double>(wins) / RANDOM_SHOTS;
}

std::vector<Candidate> ShotSearch::Search() {
  if (HasWin()) return wins_;
  if (aim_ == Aim::Force) return SearchForce();
  if (aim_ == Aim::Missile) return SearchMissile();
  std::vector<Candidate> singles;
  // Throws try 48 angles 7.5 degrees apart at 4 strengths, 192 attempts; the gun tries 120 angles
  // 3 degrees apart at one strength.
  for (const Shot& s : Grid(gun_ ? 120 : 48, gun_ ? 1 : 4)) {
    singles.push_back(Try({s}));
    if (HasWin()) return wins_;
  }
  // Refine around the shots that killed most.
  for (const Candidate& best : Best(singles, BEAM))
    for (const Shot& s : Around(best.shots.back())) singles.push_back(Try({s}));
  // The refinement runs to its end before this check, so it can leave several wins to choose from.
  if (HasWin()) return wins_;
  std::vector<Candidate> prefixes = Best(singles, BEAM);
  // The depth is the number of shots in a sequence, so a level with one bullet skips this loop.
  for (int depth = 2; depth <= level_.bullets && !HasWin(); ++depth) {
    std::vector<Candidate> next;
    for (const Candidate& prefix : prefixes) {
      // If no prefix passes, next stays empty and the remaining depths play nothing.
      if (!Promising(prefix.result)) continue;
      for (const Shot& s : Grid(gun_ ? 60 : 24, gun_ ? 1 : 3)) {
        std::vector<Shot> shots = prefix.shots;
        shots.push_back(s);
        next.push_back(Try(shots));
        if (HasWin()) return wins_;
      }
    }
    prefixes = Best(next, BEAM);
  }
  return wins_;
}

Candidate ShotSearch::Try(const std::vector<Shot>& shots) {
  ++attempts_;
  Candidate c{shots, game_.Attempt(shots)};
  // The size test comes before the proof, so a full list costs no further proof runs. The caller
  // still gets the result as played, even when the proof refuses it.
  if (c.result.won && wins_.size() < 8 && (!proof_ || proof_(c))) wins_.push_back(c);
  return c;
}

std::vector<Shot> ShotSearch::Grid(int angles, int strengths) {
  std::vector<Shot> grid;
  // Strength zero is left out: four strengths give 1, 0.75, 0.5 and 0.25. The angles stop one step
  // short of 360, which would repeat 0.
  for (int s = strengths; s >= 1; --s)
    for (int a = 0; a < angles; ++a) grid.push_back({360.0f * a / angles, static_cast<float>(s) / strengths});
  return grid;
}

std::vector<Shot> ShotSearch::Around(const Shot& centre) const {
  std::vector<Shot> near;
  for (int da = -2; da <= 2; ++da)
    for (int ds = gun_ ? 0 : -1; ds <= (gun_ ? 0 : 1); ++ds) {
      // The centre has already been played. That leaves 14 neighbours for a throw, and 4 for the
      // gun, which varies the angle alone.
      if (da == 0 && ds == 0) continue;
      near.push_back(
          {centre.angle + da * (gun_ ? 1.0f : 2.5f), std::clamp(centre.strength + ds * 0.08f, 0.05f, 1.0f)});
    }
  return near;
}

// Grab-and-throw pairs: a grab toward each body the force can take, a throw all around; a body at a
// time, the pairs that killed most going on to the next.
std::vector<Candidate> ShotSearch::SearchForce() {
  // One empty candidate gives the first depth something to extend.
  std::vector<Candidate> prefixes{Candidate{}};
  // Six grab angles mean two bodies, so sequences grow to two pairs; the first depth then costs up
  // to 6 * 72 = 432 attempts.
  const int bodies = std::max(1, static_cast<int>(grabAngles_.size() / GRAB_JITTER.size()));
  for (int depth = 1; depth <= bodies && !HasWin(); ++depth) {
    std::vector<Candidate> next;
    for (const Candidate& prefix : prefixes) {
      if (depth > 1 && prefix.result.kills == 0) continue;
      for (float grab : grabAngles_)
        for (int t = 0; t < FORCE_THROWS; ++t) {
          std::vector<Shot> shots = prefix.shots;
          shots.push_back({grab, 1.0f, 360.0f * t / FORCE_THROWS});
          next.push_back(Try(shots));
          if (HasWin()) return wins_;
        }
    }
    prefixes = Best(next, BEAM);
  }
  return wins_;
}

// Courses planned on the level's walls, shortest first, then straight flights all around.
std::vector<Candidate> ShotSearch::SearchMissile() {
  for (const Shot& course : courses_) {
    Try({course});
    if (HasWin()) return wins_;
  }
  // The 72 headings lie 5 degrees apart.
  for (const Shot& s : Grid(72, 1)) {
    Shot straight = s;
    straight.legs = {{s.angle, 20}};
    Try({straight});
    if (HasWin()) return wins_;
  }
  return wins_;
}

// Rounds for reading only. A throw of 45 degrees at strength 0.75 becomes "45deg@75%", and a
// missile with two legs reads like "steer 30deg/18,90deg/28", degrees before frames.
std::string Describe(const std::vector<Shot>& shots, Aim aim) {
  const bool gun = aim == Aim::Gun;
  std::ostringstream text;
  for (std::size_t i = 0; i < shots.size(); ++i) {
    if (i) text << " then ";
    if (aim == Aim::Force) {
      text << "grab " << std::lround(shots[i].angle) << "deg throw " << std::lround(shots[i].throwAngle)
           << "deg";
      continue;
    }
    if (aim == Aim::Missile) {
      for (std::size_t l = 0; l < shots[i].legs.size(); ++l)
        text << (l ? "," : "steer ") << std::lround(shots[i].legs[l].angle) << "deg/"
             << shots[i].legs[l].frames;
      continue;
    }
    text << std::lround(shots[i].angle) << "deg";
    if (!gun) text << "@" << std::lround(shots[i].strength * 100) << "%";
  }
  return text.str();
}

}  // namespace solver
