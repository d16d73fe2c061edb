/*
 * Looks a freshly booted level over before any shot is searched, collecting problems as text. The
 * log's errors go in first, then a missing enemy, then a character that is absent or out of view.
 * The level passes only if the list stays empty, and the caller reports the first entry, so the
 * order decides which problem is seen.
 */
#include "LevelCheck.h"

#include <sstream>
#include <string_view>

#include "ChildProcess.h"
#include "GameSession.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "gameplay/player/DirectionInput.h"
#include "gameplay/player/ProjectileShooter.h"
#include "gameplay/player/ThrowingInput.h"
#include "gameplay/room/GameController.h"
#include "meta/achievements/MissingRecordLine.h"

namespace fs = std::filesystem;

namespace solver {

namespace {

// The log file writes "error: " before each error's message.
bool IsKeptError(std::string_view line) {
  constexpr std::string_view MARK = "error: ";
  // The mark ends in a space, so a line such as "error:x" is never exempted, though ErrorLines
  // still picks it up.
  return line.starts_with(MARK) && IsMissingRecordError(line.substr(MARK.size()));
}

std::vector<std::string> ErrorLines(const fs::path& log) {
  std::vector<std::string> lines;
  std::istringstream in(ReadText(log));
  for (std::string line; std::getline(in, line);)
    if (line.starts_with("error:") && !IsKeptError(line)) lines.push_back(line);
  return lines;
}

}  // namespace

CheckResult CheckLevel(GameSession& game, const fs::path& data) {
  CheckResult check;
  for (const std::string& line : ErrorLines(data / "log.txt")) check.problems.push_back(line);
  // The enemy count can be relied on here because Boot has already run the frames in which enemies
  // announce themselves.
  const GameController* controller = game.Controller();
  // Staged bosses never announce themselves: the level is theirs.
  if (!controller || (controller->totalEnemies < 1 && !game.BossLevel()))
    check.problems.push_back("the level has no enemy");
  const View view = game.CurrentView();
  const engine::GameObject* player = nullptr;
  if (auto* t = game.GetScene().FindObjectOfType<ThrowingInput>()) player = &t->Object();
  if (auto* d = game.GetScene().FindObjectOfType<DirectionInput>()) player = &d->Object();
  // The last kind found wins: with several in the scene, the ProjectileShooter's object is the one
  // tested against the view.
  if (auto* m = game.GetScene().FindObjectOfType<ProjectileShooter>()) player = &m->Object();
  if (!player)
    check.problems.push_back("the level has no character to aim with");
  else if (!view.Contains(player->GetTransform().Position().XY()))
    check.problems.push_back("the character stands outside the view");
  check.ok = check.problems.empty();
  return check;
}

}  // namespace solver
