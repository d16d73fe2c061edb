#pragma once

#include "engine/scene/Component.h"

// The panel the win panel opens once the gym unlocks: its button leads to the menu, where the gym
// button now waits.
class UI_GymUnlocked : public engine::Component {
 public:
  static constexpr const char* TEMPLATE_PATH = "Prefabs/Gym/UI_GymUnlocked";
  static constexpr const char* MENU_SCENE = "MainMenu";

  void Go();
};
