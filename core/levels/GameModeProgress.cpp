#include "core/levels/GameModeProgress.h"

#include <filesystem>

#include "core/levels/GameModeDataManager.h"
#include "core/save/EncryptedFile.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Log.h"

GameModeProgress GameModeProgress::Build(::GameMode mode) {
  GameModeProgress progress;
  progress.gameMode = mode;
  if (progress.IsProgressSerialized())
    progress.LoadProgress();
  else
    progress.CreateDefaultProgress();
  return progress;
}

std::string GameModeProgress::PROGRESS_FILE() const {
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
  GetLevelStatus(absoluteLevelId + 1).isLocked = false;
  SaveProgress();
}

void GameModeProgress::SetLevelScore(int levelId, int score) {
  LevelProgress& level = GetLevelStatus(levelId);
  if (score > level.levelScore) level.levelScore = score;
}

void GameModeProgress::UnlockLevel(int levelId) {
  GetLevelStatus(levelId).isLocked = false;
}

bool GameModeProgress::IsUnlocked() {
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
  if (const auto level = catalogue->GetLevel(LastUnlockedLevel().absoluteLevelId)) return level->worldId - 1;
  const auto lastWorld = catalogue->GetLastWorld();
  return lastWorld ? lastWorld->worldId : 0;
}

void GameModeProgress::SaveProgress() const {
  LvlStatusListSerializable root;
  root.LevelsCompleted = levelsCompleted;
  const engine::OrderedJson json = root;
  if (!EncryptedFile::WriteFile(PROGRESS_FILE(), json.dump()))
    engine::Log::Error("[SAVE GAME] Progress could not be written to " + PROGRESS_FILE());
}

void GameModeProgress::LoadProgress() {
  std::optional<LvlStatusListSerializable> root;
  if (const auto text = EncryptedFile::ReadFile(PROGRESS_FILE())) {
    const auto json = engine::ParseJson(*text);
    if (json && json->is_object()) root = json->get<LvlStatusListSerializable>();
  }
  if (!root) {
    // A damaged file must not stop the start: keep it aside and begin the mode anew.
    const auto path = EncryptedFile::GetPath(PROGRESS_FILE());
    const bool keptAside = engine::DataFolder::MoveAside(path, ".corrupt");
    engine::Log::Error(
        "[LOAD GAME] Progress " + PROGRESS_FILE() + " could not be read; " +
        (keptAside ? "moved aside to " + PROGRESS_FILE() + ".corrupt" : std::string("not moved aside")) +
        ", using the default progress");
    CreateDefaultProgress();
    return;
  }
  // A file without levels would leave the mode closed for good: it counts as no file.
  if (root->LevelsCompleted.empty()) {
    CreateDefaultProgress();
    return;
  }
  levelsCompleted = std::move(root->LevelsCompleted);
}

void GameModeProgress::CreateDefaultProgress() {
  levelsCompleted.clear();
  LevelProgress& first = GetLevelStatus(1);
  if (gameMode == ::GameMode::Standard) first.isLocked = false;
  SaveProgress();
}

void GameModeProgress::DeleteProgress() {
  std::error_code ec;
  if (IsProgressSerialized()) std::filesystem::remove(EncryptedFile::GetPath(PROGRESS_FILE()), ec);
  CreateDefaultProgress();
}
