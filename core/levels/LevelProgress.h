#pragma once

#include <deque>

#include "engine/platform/JsonRecord.h"

// One level's progress in a mode.
struct LevelProgress {
  int absoluteLevelId = 0;
  int levelScore = 0;  // best stars, 0 to 3
  bool isLocked = true;

  template <class Self, class Field>
  static void VisitFields(Self& self, Field& field) {
    field("absoluteLevelId", self.absoluteLevelId);
    field("levelScore", self.levelScore);
    field("isLocked", self.isLocked);
  }

  bool operator==(const LevelProgress&) const = default;
};

// The root record of a progress file.
struct LvlStatusListSerializable {
  std::deque<LevelProgress> LevelsCompleted;

  template <class Self, class Field>
  static void VisitFields(Self& self, Field& field) {
    field("LevelsCompleted", self.LevelsCompleted);
  }
};
