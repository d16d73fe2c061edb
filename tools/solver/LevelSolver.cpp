// Checks the levels the mode catalogues name and proves each winnable: the real game, booted headless
// with --play, is played through the pointer at the fixed step, a level restarted through the game's own
// restart for every attempt. A win found here is written as an input script and replayed through the
// game's executable to prove it.
//
//   level_solver --all [--jobs N] [--check-only] [--out DIR]    every level, one process each
//   level_solver --level Gun:1:2 [--check-only] [--out DIR]     one level; prints one result line
//   level_solver --replay FILE --level Gun:1:2                   does the script win that level?
//   level_solver --replay-scripts DIR                              one script of each mode, played twice
//
// The pieces: LevelCatalogue (the levels), GameSession (the game stepped from here), ShotGestures and
// BossMoments (what it is played with and when), ShotSearch, BossFightSearch and MissileCourses (the
// searches), ReplayScript and KeptProofs (proofs by a fresh run), LevelCheck, LevelRun (one level),
// SolverRules and AllLevels (every level).

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "AllLevels.h"
#include "LevelCatalogue.h"
#include "LevelRun.h"
#include "ReplayScript.h"

namespace fs = std::filesystem;
using namespace solver;

namespace {

int Usage() {
  std::fprintf(stderr,
               "usage: level_solver --all [--jobs N] [--check-only] [--out DIR]\n"
               "       level_solver --level MODE:W:L [--check-only] [--out DIR]\n"
               "       level_solver --replay FILE --level MODE:W:L [--out DIR]\n"
               "       level_solver --replay-scripts DIR [--out DIR]\n");
  return 2;
}

// Does the script win the level in a fresh run of the game?
int ReplayOne(const LevelEntry& entry, const fs::path& replay, const fs::path& out) {
  const fs::path work = out / "work" / ("replay_" + entry.FileStem());
  if (!PrepareDataFolder(work, work / "seed-data")) return 1;
  const bool won = ReplayWins(fs::absolute(replay), entry, work / "seed-data", work);
  std::printf("%s: %s\n", entry.Play().c_str(), won ? "the script wins" : "the script does not win");
  return won ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  std::string level;
  std::string replay;
  std::string scripts;
  fs::path out = fs::temp_directory_path() / "level_solver";
  bool all = false;
  bool checkOnly = false;
  int jobs = static_cast<int>(std::max(1L, sysconf(_SC_NPROCESSORS_ONLN)));
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    const bool hasValue = i + 1 < argc;
    if (a == "--all")
      all = true;
    else if (a == "--check-only")
      checkOnly = true;
    else if (a == "--level" && hasValue)
      level = argv[++i];
    else if (a == "--replay" && hasValue)
      replay = argv[++i];
    else if (a == "--replay-scripts" && hasValue)
      scripts = argv[++i];
    else if (a == "--out" && hasValue)
      out = argv[++i];
    else if (a == "--jobs" && hasValue)
      jobs = std::max(1, std::atoi(argv[++i]));
    else
      return Usage();
  }
  out = fs::absolute(out);
  if (all) return RunAll(out, jobs, checkOnly);
  if (!scripts.empty()) return ReplayScripts(fs::absolute(scripts), out);
  if (level.empty()) return Usage();
  const auto entry = FindLevel(CatalogueFolder(), level);
  if (!entry) {
    std::fprintf(stderr, "no catalogue names the level %s\n", level.c_str());
    return 2;
  }
  if (!replay.empty()) return ReplayOne(*entry, replay, out);
  return LevelRun(*entry, out).Run(checkOnly);
}
