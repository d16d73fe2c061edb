#include "core/levels/WorldData.h"

std::optional<LevelData> WorldData::GetLevel(int levelId) const {
  for (const LevelData& level : levels)
    if (level.levelId == levelId) return level;
  return std::nullopt;
}

std::optional<LevelData> WorldData::GetAbsoluteLevel(int absoluteLevelId) const {
  for (const LevelData& level : levels)
    if (level.absoluteLevelId == absoluteLevelId) return level;
  return std::nullopt;
}
