#pragma once

#include "core/GameData.h"
#include "engine/platform/Json.h"

// One level of a mode: its world, its place in the world and in the mode, and its extra bullets.
struct LevelData {
  int worldId = 0;
  int levelId = 0;          // 1-based position within its world
  int absoluteLevelId = 0;  // 1-based, consecutive through the worlds of the mode
  int goldBulletCount = 0;

  int AllBullets() const { return goldBulletCount + GameData::NORMAL_BULLETS; }
  bool IsFirstLevel() const { return levelId == 1; }

  bool operator==(const LevelData&) const = default;
};

void to_json(engine::OrderedJson& j, const LevelData& level);
void from_json(const engine::OrderedJson& j, LevelData& level);
