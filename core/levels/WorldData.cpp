/*
 * Converts levels and worlds to and from JSON and looks levels up inside a world. A world's
 * conversion hands its level list to the JSON library, which calls the level conversions here for
 * the elements. Both lookups scan the list in order and give back a copy, so changing the result
 * leaves the world as it was.
 */
#include "core/levels/WorldData.h"

#include <nlohmann/json.hpp>

void to_json(engine::OrderedJson& j, const LevelData& level) {
  j = engine::OrderedJson::object();
  j["worldId"] = level.worldId;
  j["levelId"] = level.levelId;
  j["absoluteLevelId"] = level.absoluteLevelId;
  j["goldBulletCount"] = level.goldBulletCount;
}

void from_json(const engine::OrderedJson& j, LevelData& level) {
  engine::ReadField(j, "worldId", level.worldId);
  engine::ReadField(j, "levelId", level.levelId);
  engine::ReadField(j, "absoluteLevelId", level.absoluteLevelId);
  engine::ReadField(j, "goldBulletCount", level.goldBulletCount);
}

// Matches the level's own id, not its position in the list; with duplicate ids the first one added
// wins.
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

void to_json(engine::OrderedJson& j, const WorldData& world) {
  // Starting from a fresh object drops whatever the target held before.
  j = engine::OrderedJson::object();
  j["worldId"] = world.worldId;
  j["worldName"] = world.worldName;
  j["levels"] = world.levels;
}

void from_json(const engine::OrderedJson& j, WorldData& world) {
  engine::ReadField(j, "worldId", world.worldId);
  engine::ReadField(j, "worldName", world.worldName);
  engine::ReadField(j, "levels", world.levels);
}
