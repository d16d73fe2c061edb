#pragma once

class UI_BossHealth;

// A boss that shows its health in the HUD's health row instead of the stage dots.
class IBossHealthBarUser {
 public:
  virtual ~IBossHealthBarUser() = default;
  virtual void SetHealthBar(UI_BossHealth& healthBar) = 0;
};
