#pragma once

#include "engine/scene/Component.h"

// A coach's board that reports every bullet striking it.
class EnemyCoachBoardHitDetector : public engine::Component {
 public:
  void OnContactBegin(const engine::Contact2D& contact) override;
};
