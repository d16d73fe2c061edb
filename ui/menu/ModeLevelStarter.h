#pragma once

#include "core/levels/GameMode.h"

namespace engine {
class Template;
}

// What pressing a mode's play button leads to, shared by the menu and the mode panel: the level picker
// while every level is open, the new-levels-soon panel when the mode has nothing left, else its level.
class ModeLevelStarter {
 public:
  static constexpr const char* GAME_ROOM_SCENE = "GameRoom";

  static void Start(GameMode mode, const engine::Template* picker, const engine::Template* newLevelsSoon);

 private:
  static void OpenPicker(GameMode mode, const engine::Template* picker);
};
