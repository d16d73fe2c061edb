/*
 * Answers questions about an authored catalogue by scanning worldsData afresh on each call, so
 * edits to the vector show at once. Results are copies, and an unknown id gives an empty optional
 * or an empty list. GetWorld and GetLevel are the two basic searches, and the other lookups build
 * mostly on them.
 */
#include "core/levels/GameModeData.h"

#include <algorithm>
#include <climits>

#include "core/levels/LevelsBuilder.h"

int GameModeData::OverallLevels() const {
  int total = 0;
  for (const WorldData& world : worldsData) total += world.LevelsAmount();
  return total;
}

std::optional<WorldData> GameModeData::GetWorld(int worldId) const {
  for (const WorldData& world : worldsData)
    if (world.worldId == worldId) return world;
  return std::nullopt;
}

std::optional<WorldData> GameModeData::GetLastWorld() const {
  if (worldsData.empty()) return std::nullopt;
  const auto highest =
      std::max_element(worldsData.begin(), worldsData.end(),
                       [](const WorldData& a, const WorldData& b) { return a.worldId < b.worldId; });
  return GetWorld(highest->worldId);
}

std::vector<LevelData> GameModeData::GetWorldLevels(int worldId) const {
  const auto world = GetWorld(worldId);
  return world ? world->levels : std::vector<LevelData>{};
}

std::optional<LevelData> GameModeData::GetLevel(int absoluteLevelId) const {
  for (const WorldData& world : worldsData)
    if (world.ContainsAbsoluteLevel(absoluteLevelId)) return world.GetAbsoluteLevel(absoluteLevelId);
  return std::nullopt;
}

bool GameModeData::IsLastWorldLevel(int absoluteLevelId) const {
  const auto current = GetLevel(absoluteLevelId);
  // An unknown level counts as the last one. INT_MAX is caught here because adding 1 below would
  // overflow a signed int.
  if (!current || absoluteLevelId == INT_MAX) return true;
  const auto next = GetLevel(absoluteLevelId + 1);
  // With levels 1 to 3 in world 1 and 4 in world 2, level 3 gives true and level 2 gives false.
  return !next || next->worldId != current->worldId;
}

std::pair<int, int> GameModeData::GetLevelSequenceNumbers(int absoluteLevelId) const {
  for (const WorldData& world : worldsData) {
    if (!world.ContainsAbsoluteLevel(absoluteLevelId)) continue;
    // Counts the entries in front of the level by list order, not by levelId: in a world listing
    // 4, 5, 6, level 5 gives 1.
    int before = 0;
    for (const LevelData& level : world.levels) {
      if (level.absoluteLevelId == absoluteLevelId) break;
      ++before;
    }
    return {before, world.LevelsAmount()};
  }
  return {0, 0};
}

std::string GameModeData::GetLevelPath(const LevelData& levelData) const {
  return LevelsBuilder::GetLevelPath(levelsPath, levelData.worldId, levelData.levelId);
}
