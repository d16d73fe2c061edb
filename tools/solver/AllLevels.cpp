/*
 * Runs the solver over the whole level catalogue and turns the outcome into an exit code. RunAll
 * starts this program again as one child process per level, a limited number at a time, reads each
 * child's result from its output file and prints a table in catalogue order. ReplayScripts instead
 * takes one winning script per mode and plays it twice from the same seed data. Both return 0 only
 * when nothing failed.
 */
#include "AllLevels.h"

#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "ChildProcess.h"
#include "LevelCatalogue.h"
#include "ReplayScript.h"
#include "SolverRules.h"

namespace fs = std::filesystem;

namespace solver {

namespace {

// The result line a level's process printed; an empty one when it died before printing it, so the
// table names the level instead of failing on it.
nlohmann::json ResultLine(const Child& child) {
  nlohmann::json result = nlohmann::json::object();
  std::istringstream lines(ReadText(child.outputFile));
  // Parsing without exceptions lets other output pass by: a line that is not a JSON object with a
  // "level" is skipped. If several fit, the last one counts.
  for (std::string line; std::getline(lines, line);)
    if (auto j = nlohmann::json::parse(line, nullptr, false); j.is_object() && j.contains("level"))
      result = j;
  return result;
}

// Runs this program on each level, `jobs` processes at once.
std::vector<nlohmann::json> SolveEach(const std::vector<LevelEntry>& levels, const fs::path& out, int jobs,
                                      bool checkOnly) {
  // One slot per level, filled by index, so children that end in any order still land in their own
  // row. A slot left untouched stays an empty object.
  std::vector<nlohmann::json> results(levels.size(), nlohmann::json::object());
  // Maps each living child to its level's index; its size is the number of processes in use.
  std::map<pid_t, std::size_t> running;
  std::vector<Child> children(levels.size());
  std::size_t next = 0;
  while (next < levels.size() || !running.empty()) {
    while (next < levels.size() && static_cast<int>(running.size()) < jobs) {
      const LevelEntry& level = levels[next];
      std::vector<std::string> args = {SelfPath().string(), "--level", level.Play(), "--out", out.string()};
      if (checkOnly) args.push_back("--check-only");
      const fs::path base = out / "work" / level.FileStem();
      children[next] = Spawn(args, base.string() + ".out", base.string() + ".err");
      // A level whose process could not be started is not waited for. `next` moves on all the
      // same, so it keeps its empty result and is not tried again.
      if (children[next].pid > 0) running[children[next].pid] = next;
      ++next;
    }
    int status = 0;
    // Blocks until some child ends, which frees a slot for the next level. The exit status is not
    // used; the result line decides.
    const pid_t done = wait(&status);
    if (done < 0) break;
    if (!running.count(done)) continue;
    const std::size_t i = running[done];
    running.erase(done);
    // Read only after the child has ended, when its output file is complete.
    results[i] = ResultLine(children[i]);
  }
  return results;
}

// One row of the table; true when the level holds the rules.
bool PrintRow(const LevelEntry& level, const nlohmann::json& r) {
  // An empty text means that no rule is broken. This alone decides whether the row counts as
  // failing; the other columns are for the reader.
  const std::string broken = Rules::Broken(level, r);
  char share[16] = "-";
  char rate[16] = "-";
  if (r.contains("random_share")) std::snprintf(share, sizeof share, "%.3f", r["random_share"].get<double>());
  if (r.contains("attempts_per_second"))
    std::snprintf(rate, sizeof rate, "%.1f", r["attempts_per_second"].get<double>());
  // A missing "check" becomes "?", which is not "ok", so a level without a result shows FAIL there
  // and dashes in the columns after it.
  std::printf("%-16s %-5s %-9s %-8s %-7s %-28s %s\n", level.Play().c_str(),
              r.value("check", std::string("?")) == "ok" ? "ok" : "FAIL",
              !r.contains("winnable") ? "-" : (r["winnable"].get<bool>() ? "yes" : "NO"), share, rate,
              r.value("shot", std::string("-")).c_str(), broken.empty() ? "hold" : broken.c_str());
  return broken.empty();
}

}  // namespace

int RunAll(const fs::path& out, int jobs, bool checkOnly) {
  const std::vector<LevelEntry> levels = CatalogueLevels(CatalogueFolder());
  // An empty catalogue counts as a failure, since a run that tested nothing would otherwise return
  // 0.
  if (levels.empty()) {
    std::fprintf(stderr, "no levels in the catalogues\n");
    return 1;
  }
  // Has to exist before the first child starts, because the output files go there.
  fs::create_directories(out / "work");
  const auto started = std::chrono::steady_clock::now();
  const std::vector<nlohmann::json> results = SolveEach(levels, out, jobs, checkOnly);
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();

  int failures = 0;
  std::printf("%-16s %-5s %-9s %-8s %-7s %-28s %s\n", "level", "check", "winnable", "random", "att/s", "shot",
              "rules");
  for (std::size_t i = 0; i < levels.size(); ++i)
    if (!PrintRow(levels[i], results[i])) ++failures;
  std::printf("%zu levels in %.1f s with %d processes; %d failing\n", levels.size(), seconds, jobs, failures);
  return failures == 0 ? 0 : 1;
}

int ReplayScripts(const fs::path& scripts, const fs::path& out) {
  const std::vector<LevelEntry> levels = CatalogueLevels(CatalogueFolder());
  const fs::path work = out / "work" / "replay";
  if (!PrepareDataFolder(work, work / "seed-data")) return 1;
  // Each mode once, in the order in which the catalogue first names it.
  std::vector<std::string> modes;
  for (const LevelEntry& e : levels)
    if (std::find(modes.begin(), modes.end(), e.mode) == modes.end()) modes.push_back(e.mode);
  int failures = 0;
  for (const std::string& mode : modes) {
    // Picks the mode's first level in catalogue order for which a script file exists.
    const auto level = std::find_if(levels.begin(), levels.end(), [&](const LevelEntry& e) {
      return e.mode == mode && fs::exists(scripts / (e.FileStem() + ".txt"));
    });
    if (level == levels.end()) {
      std::printf("%s: no level of the mode has a winning script\n", mode.c_str());
      // A mode without a script fails the run, but the remaining modes are still replayed.
      ++failures;
      continue;
    }
    const fs::path script = scripts / (level->FileStem() + ".txt");
    // Both replays run before either result is tested, so the second is reported even when the
    // first does not win. They get the same script and seed data, which shows whether a win can be
    // repeated.
    const bool first = ReplayWins(script, *level, work / "seed-data", work);
    const bool second = ReplayWins(script, *level, work / "seed-data", work);
    std::printf("%s: %s, %s\n", level->Play().c_str(), first ? "wins" : "does not win",
                second ? "wins again" : "does not win again");
    if (!first || !second) ++failures;
  }
  return failures == 0 ? 0 : 1;
}

}  // namespace solver
