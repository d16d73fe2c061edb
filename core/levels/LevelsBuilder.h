#pragma once

#include <string>
#include <string_view>

// Turns a level into the resource path of its template.
class LevelsBuilder {
 public:
  static std::string GetLevelPath(std::string_view levelDirectory, int worldId, int levelId) {
    return std::string(levelDirectory) + "Level" + std::to_string(worldId) + "_" + std::to_string(levelId);
  }
};
