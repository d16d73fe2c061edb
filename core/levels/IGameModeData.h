#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/levels/GameMode.h"
#include "core/levels/LevelData.h"
#include "core/levels/WorldData.h"

// The catalogue of one mode, whether authored world by world or endless.
class IGameModeData {
 public:
  virtual ~IGameModeData() = default;

  virtual ::GameMode GameMode() const = 0;
  virtual int OverallLevels() const = 0;
  virtual int UnlockStars() const = 0;
  virtual std::optional<WorldData> GetLastWorld() const = 0;
  virtual std::optional<LevelData> GetLevel(int absoluteLevelId) const = 0;
  // (0-based position of the level within its world, number of levels of that world)
  virtual std::pair<int, int> GetLevelSequenceNumbers(int absoluteLevelId) const = 0;
  virtual std::optional<WorldData> GetWorld(int worldId) const = 0;
  virtual std::vector<LevelData> GetWorldLevels(int worldId) const = 0;
  virtual std::vector<WorldData> GetWorlds() const = 0;
  virtual bool IsLastWorldLevel(int absoluteLevelId) const = 0;
  virtual int TotalStarsCountInMode() const = 0;
  virtual std::string GetLevelPath(const LevelData& levelData) const = 0;
};

// The designer data shared by both kinds of catalogue.
class BaseGameModeData : public IGameModeData {
 public:
  ::GameMode gameMode = ::GameMode::Non;
  int unlockStars = 0;
  std::string levelsPath;
  std::vector<WorldData> worldsData;

  ::GameMode GameMode() const override { return gameMode; }
  int UnlockStars() const override { return unlockStars; }
  std::vector<WorldData> GetWorlds() const override { return worldsData; }

  // The catalogue's kind comes first in its file ("type"), then these fields.
  template <class Self, class Field>
  static void VisitFields(Self& self, Field& field) {
    field("gameMode", self.gameMode);
    field("unlockStars", self.unlockStars);
    field("levelsPath", self.levelsPath);
    field("worldsData", self.worldsData);
  }
};
