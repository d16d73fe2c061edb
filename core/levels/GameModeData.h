#pragma once

#include "core/levels/IGameModeData.h"

// A catalogue authored world by world.
class GameModeData : public BaseGameModeData {
 public:
  ::GameMode gameMode = ::GameMode::Non;
  int unlockStars = 0;
  std::vector<WorldData> worldsData;

  ::GameMode GameMode() const override { return gameMode; }
  int OverallLevels() const override;
  int UnlockStars() const override { return unlockStars; }
  std::optional<WorldData> GetLastWorld() const override;
  std::optional<LevelData> GetLevel(int absoluteLevelId) const override;
  std::pair<int, int> GetLevelSequenceNumbers(int absoluteLevelId) const override;
  std::optional<WorldData> GetWorld(int worldId) const override;
  std::vector<LevelData> GetWorldLevels(int worldId) const override;
  std::vector<WorldData> GetWorlds() const override { return worldsData; }
  bool IsLastWorldLevel(int absoluteLevelId) const override;
  int TotalStarsCountInMode() const override { return OverallLevels() * 3; }
  std::string GetLevelPath(const LevelData& levelData) const override;
};
