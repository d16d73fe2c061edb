/*
 * Writes a win as an input script and confirms it by running the game as a separate headless
 * process. WriteScript shifts the win's frames by the boot frames and puts the run's length in the
 * header; ReplayWins gets that length back through ScriptFrames, so both must agree on the
 * "--frames " text. PrepareDataFolder makes the data folder that replays can start from. Both runs
 * are judged by a zero from Wait and by text found in the files left behind.
 */
#include "ReplayScript.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "ChildProcess.h"

namespace fs = std::filesystem;

namespace solver {

namespace {

// The script's first line names the frames its run needs.
int ScriptFrames(const fs::path& script) {
  std::istringstream in(ReadText(script));
  std::string line;
  std::getline(in, line);
  const auto at = line.rfind("--frames ");
  // The 9 skips the length of "--frames ". Without that marker the result is 0, and ReplayWins
  // falls back to 3000 frames.
  return at == std::string::npos ? 0 : std::atoi(line.c_str() + at + 9);
}

}  // namespace

// One run that presses the consent pop-up's accept button.
bool PrepareDataFolder(const fs::path& work, const fs::path& data) {
  fs::remove_all(data);
  fs::create_directories(work);
  const fs::path accept = work / "accept.txt";
  // The temporary stream closes at the end of this statement, so the script is complete before the
  // game starts.
  std::ofstream(accept) << "120 down 540 1452\n122 up 540 1452\n";
  const Child run = Spawn({TS_GAME_EXE, "--headless", "--frames", "400", "--config", "ads.delay_s=0",
                           "--data-dir", data.string(), "--input-script", accept.string()},
                          (work / "prepare.out").string(), (work / "prepare.err").string());
  return Wait(run) == 0 && ReadText(data / "settings.json").find("\"cons\":1") != std::string::npos;
}

void WriteScript(const fs::path& file, const LevelEntry& level, const AttemptResult& win, int bootFrames) {
  std::ofstream out(file);
  // With 100 boot frames and a win ending at frame 300, the header asks for 100 + 300 + 400 = 800.
  out << "# a win of " << level.Play() << ": tumblestrike --headless --seed " << SEED << " --play "
      << level.Play() << " --input-script " << file.filename().string() << " --frames "
      << bootFrames + win.endFrame + REPLAY_TAIL_FRAMES << "\n";
  for (const Event& e : win.events)
    out << bootFrames + e.frame << " " << e.kind << " " << e.at.x << " " << e.at.y << "\n";
}

// A win is the level's finish reported to the analytics record.
bool ReplayWins(const fs::path& script, const LevelEntry& level, const fs::path& seedData,
                const fs::path& work) {
  const fs::path data = work / "replay-data";
  // Clearing the folder keeps an earlier replay's analytics.log from passing as this run's win.
  fs::remove_all(data);
  fs::copy(seedData, data, fs::copy_options::recursive);
  const int frames = ScriptFrames(script);
  const Child run =
      Spawn({TS_GAME_EXE, "--headless", "--seed", std::to_string(SEED), "--config", "ads.delay_s=0",
             "--data-dir", data.string(), "--play", level.Play(), "--input-script", script.string(),
             "--frames", std::to_string(frames > 0 ? frames : 3000)},
            (work / "replay.out").string(), (work / "replay.err").string());
  if (Wait(run) != 0) return false;
  // This is a plain text match, so the log's field order and spacing must be exactly these.
  const std::string finished = "\"event\":\"LevelFinished\",\"parameters\":{\"GameMode\":\"" + level.mode +
                               "\",\"WorldId\":" + std::to_string(level.world) +
                               ",\"LevelId\":" + std::to_string(level.absolute) + "}";
  return ReadText(data / "analytics.log").find(finished) != std::string::npos;
}

}  // namespace solver
