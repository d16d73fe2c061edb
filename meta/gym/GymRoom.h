#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/data/AssetRef.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/tween/Tween.h"
#include "meta/gym/GymSettings.h"
#include "meta/gym/UpgradeData.h"

namespace engine {
class Button;
class ParticleSystem;
class Text;
class UiSprite;
}  // namespace engine

// One room of the gym: a chain of steps bought with gym materials, each raising a power or bank level.
// A room stays locked until the player has completed enough levels.
class GymRoom : public engine::Component {
 public:
  static constexpr float IMAGE_SWAP_TIME = 0.6f;
  static constexpr float BUTTON_SCALE_TIME = 0.6f;
  static constexpr float PULSE_GROWTH = 0.15f;
  static constexpr float BUY_SHRINK_TIME = 0.5f;
  static constexpr float BUY_GROW_TIME = 0.4f;

  int gymLevel = 0;
  int gymIndex = 0;
  int levelsToUnlock = 5;
  int currentUpgradeCost = 0;
  engine::AssetRef<GymSettingsCreator> gymData;
  float unlockUpdateDelay = 1.0f;
  engine::Ref<engine::Text> upgradeText;
  std::shared_ptr<engine::UiSprite> canUpgradeSprite;
  engine::ObjectRef lockedPanel;
  std::string lockedTextString;
  engine::Ref<engine::Text> lockedText;
  engine::Ref<engine::Button> upgradeButton;
  engine::ObjectRef mark;
  engine::ObjectRef upgradeImage;
  engine::Ref<engine::ParticleSystem> appearFx;
  float upgradeButtonScaleBase = 1.0f;
  float upgradeButtonScaleLater = 1.0f;
  std::vector<UpgradeData> upgrades;
  bool canUpgrade = true;
  std::string pointerIcon = "<sprite index=\"0\">";

  void OnActivate() override;
  void OnDeactivate() override;

  void UnlockTeleport();
  void UpgradeTeleportCooldown();
  void UpgradeTeleportUseCount();
  void UnlockKillAll();
  void UpgradeKillAllCooldown();
  void UpgradeKillAllUseCount();
  void UpgradeKillAllEnemyCount();
  void UpgradeBankCapacity();
  void UpgradeBankTimeBetweenMoneyAdd();
  void UpgradeBankMoneyPerMinute();

  void SetGymLevel(int level, int index);
  void CheckLockedState();
  void UpdateLevel();
  void UpdateMaterialCount();
  void Upgrade();
  void Unlock();
  void PlayUpgradeAnimation();
  void HideUpgradeButton();

  bool IsLocked() const;
  bool IsFullyBought() const { return gymLevel == static_cast<int>(upgrades.size()) - 1; }
  bool IsPulsing() const { return upgradeSequence.IsPlaying(); }

 private:
  const GymSettings* Settings() const;
  const UpgradeData* Step(int index) const;
  // Raises the record level behind `level` by one when its list has room, then buys the step.
  template <class T>
  void RaiseLevel(int& level, const std::vector<T>& list);
  void StartPulse(float scale);
  void StopPulse();
  void FinishPurchase(int boughtStep);

  engine::TweenHandle upgradeSequence;
  float pulseStartScale = 1.0f;
};
