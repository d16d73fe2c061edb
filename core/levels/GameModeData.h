/*
 * Declares the catalogue whose levels all come from the stored worldsData, and ties it to the
 * "type" name that its file carries.
 */
#pragma once

#include <string>

#include "core/levels/IGameModeData.h"

// A catalogue authored world by world.
class GameModeData : public BaseGameModeData {
 public:
  static constexpr const char* TYPE = "GameModeData";

  int OverallLevels() const override;
  std::optional<WorldData> GetLastWorld() const override;
  std::optional<LevelData> GetLevel(int absoluteLevelId) const override;
  std::pair<int, int> GetLevelSequenceNumbers(int absoluteLevelId) const override;
  std::optional<WorldData> GetWorld(int worldId) const override;
  std::vector<LevelData> GetWorldLevels(int worldId) const override;
  bool IsLastWorldLevel(int absoluteLevelId) const override;
  // Three stars for each level, so 10 levels give 30.
  int TotalStarsCountInMode() const override { return OverallLevels() * 3; }
  std::string GetLevelPath(const LevelData& levelData) const override;

  template <class Self, class Field>
  static void VisitFields(Self& self, Field& field) {
    // A local copy stands in for a member: writing puts out TYPE, while a value read from text
    // lands here and is dropped.
    std::string type = TYPE;
    field("type", type);
    BaseGameModeData::VisitFields(self, field);
  }
};
