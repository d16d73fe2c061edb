#pragma once

#include "core/GameData.h"

// One level of a mode: its world, its place in the world and in the mode, and its extra bullets.
struct LevelData {
  int worldId = 0;
  int levelId = 0;          // 1-based position within its world
  int absoluteLevelId = 0;  // 1-based, consecutive through the worlds of the mode
  int goldBulletCount = 0;

  int AllBullets() const { return goldBulletCount + GameData::NORMAL_BULLETS; }
  bool IsFirstLevel() const { return levelId == 1; }

  template <class Self, class Field>
  static void VisitFields(Self& self, Field& field) {
    field("worldId", self.worldId);
    field("levelId", self.levelId);
    field("absoluteLevelId", self.absoluteLevelId);
    field("goldBulletCount", self.goldBulletCount);
  }

  bool operator==(const LevelData&) const = default;
};
