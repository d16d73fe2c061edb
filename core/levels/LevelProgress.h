#pragma once

#include <deque>

#include "engine/platform/Json.h"

// One level's progress in a mode.
struct LevelProgress {
  int absoluteLevelId = 0;
  int levelScore = 0;  // best stars, 0 to 3
  bool isLocked = true;

  bool operator==(const LevelProgress&) const = default;
};

// The root record of a progress file.
struct LvlStatusListSerializable {
  std::deque<LevelProgress> LevelsCompleted;
};

void to_json(engine::OrderedJson& j, const LevelProgress& level);
void from_json(const engine::OrderedJson& j, LevelProgress& level);
void to_json(engine::OrderedJson& j, const LvlStatusListSerializable& root);
void from_json(const engine::OrderedJson& j, LvlStatusListSerializable& root);
