#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/levels/LevelData.h"

// The bonus rooms' levels (designer data). Nothing in the game chooses a bonus level yet: the two
// choosing operations are here for the flow that will.
class BonusLevelsLibrary {
 public:
  int levelIndexToSpawn = 0;
  std::vector<std::string> bonusLevelsList;  // level template paths

  // The template path at levelIndexToSpawn; empty when the index is outside the list.
  std::string GetLevelToSpawn() const;
  // True when the player record has not yet visited this bonus level.
  static bool ShouldVisitBonusLevel(int bonusLevelId);
  // Only the 10th and 20th level of a world lead to a bonus level: worldId + levelId / 10 - 1.
  std::optional<int> GetBonusLevelIdBasedOnLevelData(const LevelData& levelData) const;
};

// A bonus level's own data asset; it has no fields.
class BonusLevelData {};
