/*
 * Gives gameplay code one place for layer names and for the fixed counts, rewards and prices. The
 * names are compile-time text, while the matching layer numbers are looked up through one private
 * helper, so a number is only as good as the project's layer table at the time of the call.
 */
#pragma once

#include <string_view>

#include "engine/data/Project.h"

// Physics layer names the gameplay tests against, and game-wide constants.
class GameData {
 public:
  // These must match the project's layer names; a mismatch still compiles and shows up only as -1
  // from the accessor.
  static constexpr std::string_view BULLET_LAYER_NAME = "Bullet";
  static constexpr std::string_view DEFAULT_LAYER_NAME = "Default";
  static constexpr std::string_view ENEMY_LAYER_NAME = "Enemy";
  static constexpr std::string_view ROCKET_LAYER_NAME = "Rocket";
  static constexpr std::string_view PLAYER_LAYER_NAME = "Player";
  static constexpr std::string_view GRENADE_LAYER_NAME = "Grenade";
  static constexpr std::string_view TRAMPOLINE_LAYER_NAME = "Trampoline";

  static constexpr int PLAYER_LIFES = 2;
  static constexpr int NORMAL_BULLETS = 3;
  static constexpr int ZERO_STARS_MONEY = 0;
  static constexpr int ONE_STAR_MONEY = 20;
  static constexpr int TWO_STARS_MONEY = 40;
  static constexpr int THREE_STARS_MONEY = 60;
  static constexpr int GEMS_FOR_WORLD_END = 10;
  static constexpr int REVIVE_PRICE = 600;
  static constexpr int SKIP_LEVEL_PRICE = 10;

  // Asked of the physics layer table at every call; -1 when there is no such layer.
  static int BULLET_LAYER() { return LayerNumber(BULLET_LAYER_NAME); }
  static int DEFAULT_LAYER() { return LayerNumber(DEFAULT_LAYER_NAME); }
  static int ENEMY_LAYER() { return LayerNumber(ENEMY_LAYER_NAME); }
  static int ROCKET_LAYER() { return LayerNumber(ROCKET_LAYER_NAME); }
  static int PLAYER_LAYER() { return LayerNumber(PLAYER_LAYER_NAME); }
  static int GRENADE_LAYER() { return LayerNumber(GRENADE_LAYER_NAME); }
  static int TRAMPOLINE_LAYER() { return LayerNumber(TRAMPOLINE_LAYER_NAME); }

 private:
  // Test for -1 before shifting by the result. EngineExtensions::Contains already answers false
  // for it.
  static int LayerNumber(std::string_view name) { return engine::Project::LayerIndex(name); }
};
