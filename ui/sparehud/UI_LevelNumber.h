#pragma once

#include "engine/scene/Component.h"

// Writes "Level <world>" into the first text below it, like the end panels do.
class UI_LevelNumber : public engine::Component {
 public:
  static constexpr const char* LEVEL_KEY = "GameRoom_Level";

  void OnFirstFrame() override;
};
