#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class Text;
}

// "kills/target" for a level that asks for a number of kills.
class UI_EnemiesKilledCount : public engine::Component {
 public:
  engine::Ref<engine::Text> enemiesKilledText;
  int targetCount = 0;
  int currentCount = 0;

  void SetTarget(int targetEnemiesKilled);
  void SetCurrentCount(int currentEnemiesKilled);
  void IncrementCurrentCount();
  void SetText();
};
