#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

// In a level of destructible boxes: unlocks its achievement once every box of the level is gone.
class LevelHard23AchievementController : public engine::Component {
 public:
  // Time for the destroyed box to leave the scene before counting.
  static constexpr float BOX_DESTRUCTION_WAIT = 0.1f;

  void OnCreate() override;
  void OnActivate() override;
  void OnDeactivate() override;

  void OnBoxDestroyed();
  void CheckIfAllBoxesAreDestroyed();

 private:
  engine::Routine WaitForBoxObjectDestruction();
  bool removed = false;
  void RemoveSelf();
};
