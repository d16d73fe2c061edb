#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "core/levels/GameMode.h"
#include "core/levels/LevelProgress.h"

// The level progress of one mode, kept in its own encrypted file. Entries live in a deque so the
// references that GetLevelStatus hands out stay valid while later entries are made.
class GameModeProgress {
 public:
  static constexpr std::string_view RAW_PROGRESS_FILE = "pgrs_";
  static constexpr std::string_view PROGRESS_FILE_EXTENSION = ".bin";

  static GameModeProgress Build(::GameMode mode);

  ::GameMode GameMode() const { return gameMode; }
  void SetGameMode(::GameMode mode) { gameMode = mode; }
  std::string PROGRESS_FILE() const;
  bool IsProgressSerialized() const;

  // The level's entry, made (score 0, locked) when there is none; it reaches the file with the next save.
  LevelProgress& GetLevelStatus(int levelId);
  void CompleteLvl(int absoluteLevelId, int stars);
  void SetLevelScore(int levelId, int score);
  void UnlockLevel(int levelId);
  bool IsUnlocked();
  void Unlock();
  // The highest unlocked level, or the first entry when nothing is open.
  LevelProgress LastUnlockedLevel() const;
  // The completed worlds of the mode: the stars that open further modes.
  int GetStarsInMode() const;

  void SaveProgress() const;
  // A file that cannot be read, or that names no level of the mode, is moved aside (numbered copies)
  // and the default progress is used; one whose fields partly fail keeps the rest and is copied aside.
  void LoadProgress();
  void CreateDefaultProgress();
  void DeleteProgress();

  const std::deque<LevelProgress>& LevelsCompleted() const { return levelsCompleted; }

 private:
  bool NamesLevelOfMode(const std::deque<LevelProgress>& levels) const;
  void StartAnew(const std::string& why);
  void KeepPartlyReadFile(const std::vector<std::string>& unreadable) const;

  ::GameMode gameMode = ::GameMode::Non;
  std::deque<LevelProgress> levelsCompleted;
};
