#pragma once

#include "ui/hud/UI_LevelStatusList.h"

// The boss's health units, in place of the stage dots: all lit at the start, spent from the right.
class UI_BossHealth : public UI_LevelStatusList {
 public:
  void MaxHealth();
  void RemoveHealth();
  int HealthLeft() const { return initializedLevelsCount_; }
};
