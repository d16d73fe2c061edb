#pragma once

#include <optional>

#include "engine/data/AssetRef.h"
#include "engine/data/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Math.h"
#include "meta/gym/GymSettings.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

// The gym bank: once unlocked it adds coins every period while the screen is open, credits the time the
// player was away when it opens again, fills up to its capacity and pays into the player's coins.
class GymMoneyGenerator : public engine::Component {
 public:
  static constexpr float STAMP_SECONDS = 1.0f;
  static constexpr float SCALE_TIME = 0.6f;
  static constexpr float CENTRE_MOVE_TIME = 1.0f;
  static constexpr float QUICK_CENTRE_TIME = 0.1f;

  engine::AssetRef<GymSettingsCreator> gymData;
  engine::Ref<engine::Text> moneyText;
  engine::Ref<engine::Image> fillImage;
  engine::Ref<engine::Button> collectButton;
  engine::Ref<engine::Button> upgradeButton;
  engine::ObjectRef mark;
  engine::Vec2 upgradeButtonPositionBefore{0.0f, 0.0f};
  engine::Vec2 upgradeButtonPositionAfter{0.0f, 0.0f};
  float scaleBefore = 1.0f;
  float scaleAfter = 1.0f;
  float upgradeButtonMoveTime = 1.0f;
  float collectButtonScaleUpTime = 0.6f;
  float collectButtonScaleUp = 1.0f;
  engine::Event<> onUnlock;
  engine::Event<> onMoneyTake;
  float money = 0.0f;

  void OnFirstFrame() override;

  void UnlockGenerator();
  void TakeMoney();
  void HideUpgradeButton();
  void CenterCollectButton();
  void AddMoney();
  void SaveDate();
  void UpdateMoney();

 private:
  // The bank's values at the record's levels; nothing (logged) when the data does not cover them.
  struct Values {
    int capacity;
    float periodMinutes;
    float amount;
  };
  std::optional<Values> Current() const;
  void StartCounting();
  void StartStamping();
  void CreditTimeAway();
};
