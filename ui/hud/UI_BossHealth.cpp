/*
 * Lights every health unit, or spends one at a time until none is left.
 */
#include "ui/hud/UI_BossHealth.h"

void UI_BossHealth::MaxHealth() {
  for (const engine::Ref<UI_LevelStatus>& unit : levelStatusList_)
    if (UI_LevelStatus* alive = unit.Get()) alive->SetActive();
}

void UI_BossHealth::RemoveHealth() {
  if (initializedLevelsCount_ <= 0) return;
  // With three left, index 2 is spent.
  if (UI_LevelStatus* unit = Dot(initializedLevelsCount_ - 1)) unit->SetCompleted();
  --initializedLevelsCount_;
}
