/*
 * Holds one world as plain data, with its levels kept in the order they were added. Lookups by id
 * go through linear searches that yield nothing when no level matches.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/levels/LevelData.h"

// A world: a short run of levels played one after the other.
struct WorldData {
  int worldId = 0;
  std::string worldName;
  std::vector<LevelData> levels;

  int LevelsAmount() const { return static_cast<int>(levels.size()); }
  std::optional<LevelData> GetLevel(int levelId) const;
  std::optional<LevelData> GetAbsoluteLevel(int absoluteLevelId) const;
  bool ContainsAbsoluteLevel(int lvlId) const { return GetAbsoluteLevel(lvlId).has_value(); }
  // Appends without comparing ids, so a later duplicate is hidden from the lookups by the earlier
  // one.
  void AddLevel(const LevelData& level) { levels.push_back(level); }

  // Self is deduced, so one field list serves both const and mutable worlds.
  template <class Self, class Field>
  static void VisitFields(Self& self, Field& field) {
    field("worldId", self.worldId);
    field("worldName", self.worldName);
    field("levels", self.levels);
  }

  bool operator==(const WorldData&) const = default;
};
