/*
 * Declares the catalogue that derives its levels from ids, together with the designer fields that
 * choose their templates. GetWorlds, inherited from the base, still returns just the stored
 * worlds.
 */
#pragma once

#include "core/levels/IGameModeData.h"

// An endless catalogue: three levels a world without end; once the authored worlds run out the level
// templates cycle through `repeatableLevels`.
class InfinityGameModeData : public BaseGameModeData {
 public:
  static constexpr int LEVELS_IN_WORLD = 3;
  static constexpr int GOLD_BULLETS = 3;

  static constexpr const char* TYPE = "InfinityGameModeData";

  std::vector<std::string> repeatableLevels;
  // Read only by GenerateLevels, which replaces worldsData with this many worlds.
  int generateWorlds = 0;
  // Names waiting for CopyLevelsNames, which appends the ones not yet in repeatableLevels and
  // empties this list.
  std::vector<std::string> copyLevelsNames;
  // Lies 100 below the largest int. GetLastWorld builds this world, and a catalogue file can
  // change the value.
  int MAX_WORLD_ID = 2147483547;

  int OverallLevels() const override;
  std::optional<WorldData> GetLastWorld() const override { return GetWorld(MAX_WORLD_ID); }
  std::optional<LevelData> GetLevel(int absoluteLevelId) const override;
  std::pair<int, int> GetLevelSequenceNumbers(int absoluteLevelId) const override;
  std::optional<WorldData> GetWorld(int worldId) const override;
  std::vector<LevelData> GetWorldLevels(int worldId) const override;
  bool IsLastWorldLevel(int absoluteLevelId) const override;
  int TotalStarsCountInMode() const override;
  std::string GetLevelPath(const LevelData& levelData) const override;

  template <class Self, class Field>
  static void VisitFields(Self& self, Field& field) {
    // A value read from the file goes into this local and is dropped.
    std::string type = TYPE;
    field("type", type);
    BaseGameModeData::VisitFields(self, field);
    field("repeatableLevels", self.repeatableLevels);
    field("generateWorlds", self.generateWorlds);
    field("copyLevelsNames", self.copyLevelsNames);
    field("MAX_WORLD_ID", self.MAX_WORLD_ID);
  }

  // Designer tools, never run in play.
  void GenerateLevels();
  void CopyLevelsNames();
  void TestLevelPaths() const;
};
