#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

// The gesture hand that shows the player where to flee and where to strike during the rock boss fight.
class BossRockTutorial : public engine::Component {
 public:
  enum class TutorialType : int { Attack = 0, Escape = 1 };

  float handMoveSpeed = 0.0f;
  engine::ObjectRef hand;
  std::vector<engine::ObjectRef> attackPoints;
  std::vector<engine::ObjectRef> escapePoints;

  void OnFirstFrame() override { StopTutorial(); }
  // A hint past the end of its list is skipped.
  void StartTutorial(TutorialType type);
  void StopTutorial();

 private:
  int _currAtkPoint = 0;
  int _currEscPoint = 0;
};
