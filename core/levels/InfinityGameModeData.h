#pragma once

#include "core/levels/IGameModeData.h"

// An endless catalogue: three levels a world without end; once the authored worlds run out the level
// templates cycle through `repeatableLevels`.
class InfinityGameModeData : public BaseGameModeData {
 public:
  static constexpr int LEVELS_IN_WORLD = 3;
  static constexpr int GOLD_BULLETS = 3;

  ::GameMode gameMode = ::GameMode::Non;
  int unlockStars = 0;
  std::vector<WorldData> worldsData;
  std::vector<std::string> repeatableLevels;
  int generateWorlds = 0;
  std::vector<std::string> copyLevelsNames;
  int MAX_WORLD_ID = 2147483547;

  ::GameMode GameMode() const override { return gameMode; }
  int OverallLevels() const override;
  int UnlockStars() const override { return unlockStars; }
  std::optional<WorldData> GetLastWorld() const override { return GetWorld(MAX_WORLD_ID); }
  std::optional<LevelData> GetLevel(int absoluteLevelId) const override;
  std::pair<int, int> GetLevelSequenceNumbers(int absoluteLevelId) const override;
  std::optional<WorldData> GetWorld(int worldId) const override;
  std::vector<LevelData> GetWorldLevels(int worldId) const override;
  std::vector<WorldData> GetWorlds() const override { return worldsData; }
  bool IsLastWorldLevel(int absoluteLevelId) const override;
  int TotalStarsCountInMode() const override;
  std::string GetLevelPath(const LevelData& levelData) const override;

  // Designer tools, never run in play.
  void GenerateLevels();
  void CopyLevelsNames();
  void TestLevelPaths() const;
};
