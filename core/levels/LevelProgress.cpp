/*
 * Converts progress records to and from JSON through the to_json and from_json functions that
 * nlohmann finds by argument type. The keys repeat those in VisitFields, so a rename must be made
 * in both or saved progress no longer matches.
 */
#include "core/levels/LevelProgress.h"

#include <nlohmann/json.hpp>

void to_json(engine::OrderedJson& j, const LevelProgress& level) {
  j = engine::OrderedJson::object();
  j["absoluteLevelId"] = level.absoluteLevelId;
  j["levelScore"] = level.levelScore;
  j["isLocked"] = level.isLocked;
}

void from_json(const engine::OrderedJson& j, LevelProgress& level) {
  engine::ReadField(j, "absoluteLevelId", level.absoluteLevelId);
  engine::ReadField(j, "levelScore", level.levelScore);
  engine::ReadField(j, "isLocked", level.isLocked);
}

void to_json(engine::OrderedJson& j, const LvlStatusListSerializable& root) {
  j = engine::OrderedJson::object();
  // Each element goes through the LevelProgress overload above.
  j["LevelsCompleted"] = root.LevelsCompleted;
}

void from_json(const engine::OrderedJson& j, LvlStatusListSerializable& root) {
  engine::ReadField(j, "LevelsCompleted", root.LevelsCompleted);
}
