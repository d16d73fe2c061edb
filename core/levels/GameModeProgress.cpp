/*
 * Keeps the scores and locks of one mode in memory and in its progress file. Build either loads
 * that file or creates the default progress, and GetLevelStatus then adds entries as levels are
 * asked for. CompleteLvl and Unlock save at once, whereas SetLevelScore and UnlockLevel change
 * memory only and need a later SaveProgress. Loading checks the entries against the mode's
 * catalogue, so the catalogues should be loaded first.
 */
#include "core/levels/GameModeProgress.h"

#include <algorithm>
#include <filesystem>
#include <optional>

#include <nlohmann/json.hpp>

#include "core/levels/GameModeDataManager.h"
#include "core/save/EncryptedFile.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/JsonRecord.h"
#include "engine/platform/Log.h"

GameModeProgress GameModeProgress::Build(::GameMode mode) {
  GameModeProgress progress;
  // Must come first: the file name, the default lock and the catalogue lookup all depend on the
  // mode.
  progress.gameMode = mode;
  if (progress.IsProgressSerialized())
    progress.LoadProgress();
  else
    progress.CreateDefaultProgress();
  return progress;
}

std::string GameModeProgress::PROGRESS_FILE() const {
  // The mode's number keeps the files apart: number 2 gives "pgrs_2.bin".
  return std::string(RAW_PROGRESS_FILE) + std::to_string(GameModeNumber(gameMode)) +
         std::string(PROGRESS_FILE_EXTENSION);
}

bool GameModeProgress::IsProgressSerialized() const {
  return EncryptedFile::FileExists(PROGRESS_FILE());
}

LevelProgress& GameModeProgress::GetLevelStatus(int levelId) {
  for (LevelProgress& level : levelsCompleted)
    if (level.absoluteLevelId == levelId) return level;
  levelsCompleted.push_back(LevelProgress{levelId, 0, true});
  return levelsCompleted.back();
}

void GameModeProgress::CompleteLvl(int absoluteLevelId, int stars) {
  SetLevelScore(absoluteLevelId, stars);
  // Completing level 3 opens level 4. After the mode's last level this makes an entry beyond the
  // catalogue, which GetStarsInMode reads as every world completed.
  GetLevelStatus(absoluteLevelId + 1).isLocked = false;
  SaveProgress();
}

void GameModeProgress::SetLevelScore(int levelId, int score) {
  LevelProgress& level = GetLevelStatus(levelId);
  // Only a better score is stored, so a replay with 2 stars leaves an earlier 3 in place.
  if (score > level.levelScore) level.levelScore = score;
}

void GameModeProgress::UnlockLevel(int levelId) {
  GetLevelStatus(levelId).isLocked = false;
}

bool GameModeProgress::IsUnlocked() {
  // Level 1 stands for the whole mode. Asking may add its locked entry, which is why this method
  // is not const.
  return !GetLevelStatus(1).isLocked;
}

void GameModeProgress::Unlock() {
  GetLevelStatus(1).isLocked = false;
  SaveProgress();
}

LevelProgress GameModeProgress::LastUnlockedLevel() const {
  if (levelsCompleted.empty()) return LevelProgress{};
  LevelProgress last = levelsCompleted.front();
  for (const LevelProgress& level : levelsCompleted)
    if (!level.isLocked && level.absoluteLevelId > last.absoluteLevelId) last = level;
  return last;
}

int GameModeProgress::GetStarsInMode() const {
  const GameModeDataManager* manager = GameModeDataManager::Instance();
  const IGameModeData* catalogue = manager ? manager->GetGameModeData(gameMode) : nullptr;
  if (!catalogue) {
    engine::Log::Error("No catalogue for the progress of mode " + GameModeName(gameMode));
    return 0;
  }
  // With two worlds of three levels, an open level 4 lies in world 2 and gives 1. Once level 6 is
  // completed, level 7 is open but not in the catalogue, so the last world's id, 2, is returned
  // below.
  if (const auto level = catalogue->GetLevel(LastUnlockedLevel().absoluteLevelId)) return level->worldId - 1;
  const auto lastWorld = catalogue->GetLastWorld();
  return lastWorld ? lastWorld->worldId : 0;
}

void GameModeProgress::SaveProgress() const {
  LvlStatusListSerializable root;
  root.LevelsCompleted = levelsCompleted;
  if (!EncryptedFile::WriteFile(PROGRESS_FILE(), engine::ToJsonText(root)))
    engine::Log::Error("[SAVE GAME] Progress could not be written to " + PROGRESS_FILE());
}

void GameModeProgress::LoadProgress() {
  // Stays empty unless the file was both read and parsed, so one check below covers both failures.
  std::optional<LvlStatusListSerializable> root;
  std::vector<std::string> unreadable;
  if (const auto text = EncryptedFile::ReadFile(PROGRESS_FILE())) {
    LvlStatusListSerializable read;
    if (auto failed = engine::FromJsonText(*text, read)) {
      root = std::move(read);
      unreadable = std::move(*failed);
    }
  }
  if (!root) return StartAnew("could not be read");
  // Progress that opens no level of the mode would leave PLAY leading nowhere.
  if (!root->LevelsCompleted.empty() && !NamesLevelOfMode(root->LevelsCompleted))
    return StartAnew(
        "names no level of its mode" +
        (unreadable.empty() ? std::string() : " (unreadable: " + engine::JoinFieldNames(unreadable) + ")"));
  // The copy has to be made before CreateDefaultProgress below can save over the file.
  if (!unreadable.empty()) KeepPartlyReadFile(unreadable);
  // A file without levels would leave the mode closed for good: it counts as no file.
  if (root->LevelsCompleted.empty()) {
    CreateDefaultProgress();
    return;
  }
  levelsCompleted = std::move(root->LevelsCompleted);
}

bool GameModeProgress::NamesLevelOfMode(const std::deque<LevelProgress>& levels) const {
  const GameModeDataManager* manager = GameModeDataManager::Instance();
  const IGameModeData* catalogue = manager ? manager->GetGameModeData(gameMode) : nullptr;
  // Without a catalogue there is nothing to judge by.
  if (!catalogue) return true;
  // One known level is enough to accept the file. The lower bound is needed because an endless
  // catalogue returns a level for any id, even 0.
  return std::any_of(levels.begin(), levels.end(), [catalogue](const LevelProgress& level) {
    return level.absoluteLevelId >= 1 && catalogue->GetLevel(level.absoluteLevelId).has_value();
  });
}

void GameModeProgress::StartAnew(const std::string& why) {
  // The start must go on: keep the file aside for inspection and begin the mode anew.
  const auto keptAside = engine::DataFolder::MoveAside(EncryptedFile::GetPath(PROGRESS_FILE()), ".corrupt");
  engine::Log::Error(
      "[LOAD GAME] Progress " + PROGRESS_FILE() + " " + why + "; " +
      (keptAside ? "moved aside to " + keptAside->filename().string() : std::string("not moved aside")) +
      ", using the default progress");
  CreateDefaultProgress();
}

void GameModeProgress::KeepPartlyReadFile(const std::vector<std::string>& unreadable) const {
  // The next save rewrites the file without the entries that were left out, so the original goes aside.
  const auto copy = engine::DataFolder::CopyAside(EncryptedFile::GetPath(PROGRESS_FILE()), ".corrupt");
  engine::Log::Warning(
      "[LOAD GAME] Progress " + PROGRESS_FILE() +
      " fields could not be read: " + engine::JoinFieldNames(unreadable) + "; " +
      (copy ? "the file was copied to " + copy->filename().string() : std::string("not copied")));
}

void GameModeProgress::CreateDefaultProgress() {
  levelsCompleted.clear();
  LevelProgress& first = GetLevelStatus(1);
  // Standard is playable from the start; the other modes keep level 1 locked until Unlock or
  // UnlockLevel opens it.
  if (gameMode == ::GameMode::Standard) first.isLocked = false;
  SaveProgress();
}

void GameModeProgress::DeleteProgress() {
  std::error_code ec;
  // The overload with an error code reports a failure without throwing, so the default progress is
  // still set up and saved.
  if (IsProgressSerialized()) std::filesystem::remove(EncryptedFile::GetPath(PROGRESS_FILE()), ec);
  CreateDefaultProgress();
}
