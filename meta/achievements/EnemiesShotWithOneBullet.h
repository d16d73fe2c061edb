#pragma once

#include "engine/scene/Component.h"

// Counts the enemies one bullet kills, for the several-with-one-shot achievement.
class EnemiesShotWithOneBullet : public engine::Component {
 public:
  static constexpr int oneShotKillsThreshold_1 = 2;

  int oneShotKills = 0;

  // The enemy this bullet hit has died.
  void EnemyKilled();
};
