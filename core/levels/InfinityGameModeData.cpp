/*
 * Computes worlds and levels from their ids instead of looking them up, so GetLevel and GetWorld
 * always return a value. The arithmetic runs in 64 bits and is cut to int at the end. Stored
 * worlds matter only to GetLevelPath, which uses their own templates first and then cycles through
 * repeatableLevels.
 */
#include "core/levels/InfinityGameModeData.h"

#include <algorithm>
#include <climits>
#include <cstdint>

#include "core/EngineExtensions.h"
#include "core/levels/LevelsBuilder.h"
#include "engine/platform/Log.h"

namespace {

// Absolute ids of far worlds leave the 32-bit range; they wrap as stored ints do.
int Wrap32(std::int64_t value) {
  // The first level of world 2147483547 would be 6442450639, which wraps to 2147483343.
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
}

std::int64_t WorldOf(std::int64_t absoluteLevelId) {
  // Shifting to a 0-based id keeps the third level in its world: 3 gives world 1 and 4 gives world
  // 2.
  return (absoluteLevelId - 1) / InfinityGameModeData::LEVELS_IN_WORLD + 1;
}

}  // namespace

int InfinityGameModeData::OverallLevels() const {
  return INT_MAX;
}

int InfinityGameModeData::TotalStarsCountInMode() const {
  return INT_MAX;
}

std::optional<LevelData> InfinityGameModeData::GetLevel(int absoluteLevelId) const {
  const std::int64_t id = absoluteLevelId;
  LevelData level;
  level.worldId = Wrap32(WorldOf(id));
  // Id 5 becomes level 2 of world 2.
  level.levelId = Wrap32((id - 1) % LEVELS_IN_WORLD + 1);
  level.absoluteLevelId = absoluteLevelId;
  level.goldBulletCount = GOLD_BULLETS;
  return level;
}

std::optional<WorldData> InfinityGameModeData::GetWorld(int worldId) const {
  WorldData world;
  world.worldId = worldId;
  for (int levelId = 1; levelId <= LEVELS_IN_WORLD; ++levelId) {
    LevelData level;
    level.worldId = worldId;
    level.levelId = levelId;
    // The inverse of GetLevel: world 2 starts at 2 * 3 - 2 = 4 and holds 4, 5 and 6.
    level.absoluteLevelId = Wrap32(std::int64_t{worldId} * LEVELS_IN_WORLD - 2 + (levelId - 1));
    level.goldBulletCount = GOLD_BULLETS;
    world.AddLevel(level);
  }
  return world;
}

std::vector<LevelData> InfinityGameModeData::GetWorldLevels(int worldId) const {
  return GetWorld(worldId)->levels;
}

bool InfinityGameModeData::IsLastWorldLevel(int absoluteLevelId) const {
  const std::int64_t id = absoluteLevelId;
  // The 64-bit id lets INT_MAX be tested without overflow.
  return WorldOf(id + 1) != WorldOf(id);
}

std::pair<int, int> InfinityGameModeData::GetLevelSequenceNumbers(int absoluteLevelId) const {
  return {Wrap32((std::int64_t{absoluteLevelId} - 1) % LEVELS_IN_WORLD), LEVELS_IN_WORLD};
}

std::string InfinityGameModeData::GetLevelPath(const LevelData& levelData) const {
  int lastAuthoredWorld = 0;
  for (const WorldData& world : worldsData) lastAuthoredWorld = std::max(lastAuthoredWorld, world.worldId);
  // Only the highest stored world id is compared, so a gap below it still yields an authored path.
  if (lastAuthoredWorld >= levelData.worldId)
    return LevelsBuilder::GetLevelPath(levelsPath, levelData.worldId, levelData.levelId);

  if (repeatableLevels.empty()) {
    engine::Log::Error("No repeatable levels for level " + std::to_string(levelData.absoluteLevelId) +
                       " of mode " + GameModeName(gameMode));
    return "";
  }
  // Assumes authored worlds count from 1 with three levels each, as the id arithmetic does.
  const std::int64_t lastAuthoredLevel = std::int64_t{lastAuthoredWorld} * LEVELS_IN_WORLD;
  const std::int64_t count = static_cast<std::int64_t>(repeatableLevels.size());
  // With 2 authored worlds and 4 templates, level 7 takes index 0 and level 12 takes index 1.
  // Adding count keeps the index from going negative when an id has wrapped below zero.
  const std::int64_t index = ((levelData.absoluteLevelId - lastAuthoredLevel - 1) % count + count) % count;
  return levelsPath + repeatableLevels[static_cast<std::size_t>(index)];
}

void InfinityGameModeData::GenerateLevels() {
  worldsData.clear();
  for (int w = 1; w <= generateWorlds; ++w) worldsData.push_back(*GetWorld(w));
}

void InfinityGameModeData::CopyLevelsNames() {
  // Only the new names are shuffled; those already in repeatableLevels keep their places, and so
  // do the levels that use them.
  EngineExtensions::Shuffle(copyLevelsNames);
  for (const std::string& name : copyLevelsNames)
    if (std::find(repeatableLevels.begin(), repeatableLevels.end(), name) == repeatableLevels.end())
      repeatableLevels.push_back(name);
  copyLevelsNames.clear();
}

void InfinityGameModeData::TestLevelPaths() const {
  for (int id = 1020; id < 1040; ++id) engine::Log::Info(GetLevelPath(*GetLevel(id)));
}
