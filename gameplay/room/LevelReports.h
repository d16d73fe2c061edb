#pragma once

#include <string>
#include <string_view>

#include "core/levels/SinglePlayerGameData.h"

// The level's reports to the analytics fronts, with the values every report of the game room carries.
class LevelReports {
 public:
  LevelReports(const SinglePlayerGameData& gameData, int worldId, int seconds)
      : gameData_(gameData), worldId_(worldId), seconds_(seconds) {}

  // The level fronts.
  void LevelFinished() const;
  void LevelFailed() const;
  void LevelSkipped() const;

  // The product-analytics front.
  void LevelStart() const;
  void StageStart() const;
  void StageFinish(std::string_view result, int progress) const;
  void LevelFinish(std::string_view result, int progress) const;
  // Stage and level finish together, as most ends report them.
  void Finish(std::string_view result, int progress) const;

 private:
  int LevelNumber() const { return gameData_.GetLevelData().absoluteLevelId; }
  int StageNumber() const { return gameData_.GetLevelData().levelId; }
  std::string LevelType() const;
  std::string ModeName() const;
  static std::string WornSkinName();

  SinglePlayerGameData gameData_;
  int worldId_;
  int seconds_;
};
