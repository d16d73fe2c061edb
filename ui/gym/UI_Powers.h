#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/gym/CountdownTimer.h"
#include "ui/gym/PowerTypes.h"

// The powers HUD: the teleport and kill-all buttons with their charges and cooldowns, and the gym
// materials. It exists only while the gym is allowed and the level is of the Standard mode, and lives on
// across the levels of a run until the room goes back to the menu.
class UI_Powers : public engine::Component {
 public:
  engine::Ref<engine::Text> materialCount;
  std::string materialIcon = "<sprite index=\"0\">";
  engine::Ref<engine::Button> teleportPowerButton;
  engine::Ref<engine::Button> killAllPowerButton;
  engine::Ref<CountdownTimer> teleportPowerTimer;
  engine::Ref<CountdownTimer> killAllPowerTimer;
  engine::Ref<engine::Text> teleportPowerTimeCounter;
  engine::Ref<engine::Text> killAllPowerTimeCounter;
  engine::Ref<engine::Text> teleportPowerUseCounter;
  engine::Ref<engine::Text> killAllPowerUseCounter;

  void OnCreate() override;
  void OnActivate() override;
  void OnDeactivate() override;

  void UpdateMaterialCount(int count);
  void UpdateUseCount(int teleportCharges, int killAllCharges);
  void StartCooldown(int seconds, PowerTypes type, int charges);
  void ActivatePower(PowerTypes type);
  void TeleportUsed(bool first);
  void KillAllUsed();
  void KillAllButtonBounce();
  void DestroyParent();

 private:
  struct PowerWidgets {
    engine::Button* button;
    CountdownTimer* timer;
    engine::Text* timeCounter;
    engine::Text* useCounter;
  };
  PowerWidgets Widgets(PowerTypes type) const;
  engine::GameObject& ParentObject() const;

  engine::TweenHandle killallsequence;
};
