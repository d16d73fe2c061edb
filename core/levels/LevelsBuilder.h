#pragma once

#include <string>
#include <string_view>

#include "core/levels/GameMode.h"
#include "core/levels/LevelData.h"

namespace engine {
class GameObject;
}

// Turns a level into the resource path of its template, and builds it.
class LevelsBuilder {
 public:
  static std::string GetLevelPath(std::string_view levelDirectory, int worldId, int levelId) {
    return std::string(levelDirectory) + "Level" + std::to_string(worldId) + "_" + std::to_string(levelId);
  }

  // The level's template created in the current scene; nothing (with an error line) when the mode has no
  // catalogue or the template is missing or damaged.
  static engine::GameObject* SpawnLevel(GameMode mode, const LevelData& levelData);
};
