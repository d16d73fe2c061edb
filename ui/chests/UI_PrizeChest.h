/*
 * Holds the state and tuning of a prize chest. Its owner gives it a prize and an open type, and
 * may change the type until isOpen is set. The art, text and image handles are resolved at each
 * use, so one that is not set is skipped. The advertisement flag is shared by the whole class,
 * while the poll handle and the other flags belong to a single chest.
 */
#pragma once

#include <memory>
#include <vector>

#include "core/ClassWide.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/tween/Easing.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/chests/ShopTypes.h"

namespace SkinsShop {

class IShopPrize;

// One chest of the panel: closed (free, or behind a rewarded advertisement), opening, then showing its
// prize for good.
class UI_PrizeChest : public engine::Component {
 public:
  static constexpr const char* AD_CONTEXT = "chest_open";
  // Seconds for which openingChest is shown before the prize takes its place.
  static constexpr float OPENING_TIME = 0.25f;
  // Seconds between checks, so a waiting chest asks about ten times a second.
  static constexpr float AD_POLL_INTERVAL = 0.1f;
  static constexpr float OFFLINE_GREY_TIME = 10.0f;
  static inline const engine::Color GREY{0.5f, 0.5f, 0.5f, 1.0f};

  // A chest asked for a rewarded advertisement whose end has not come yet.
  static inline ClassWide<bool> _showingRewarded{false};

  engine::ObjectRef lockedChest;
  engine::ObjectRef lockedChestAdsPrice;
  engine::ObjectRef openingChest;
  engine::ObjectRef chestPrize;
  std::vector<engine::Ref<engine::Image>> adChestIcons;
  engine::Ref<engine::Text> adChestText;
  // These two lists follow the offline grey-out, while adChestIcons and adChestText follow
  // MakeInteractable.
  std::vector<engine::Ref<engine::Image>> spritesToGreyOutIfAdNotReady;
  std::vector<engine::Ref<engine::Text>> textToGreyOutIfAdNotReady;

  // With both scales at 1 the bounce still runs but nothing visibly moves.
  float minBounceScale = 1.0f;
  float maxBounceScale = 1.0f;
  float bouncingTime = 1.0f;
  engine::EaseType bouncingEaseType = engine::EaseType::InOutSine;

  engine::Ref<engine::Button> btn;
  // Becomes true as the opening starts, before the prize is visible, and is not set back.
  bool isOpen = false;
  std::shared_ptr<IShopPrize> prize;
  OpenType openType = OpenType::Free;
  bool isAdButtonInactive = false;

  void OnCreate() override;
  void OnFirstFrame() override;
  void Tick() override;
  void OnDeactivate() override;

  void SetPrize(std::shared_ptr<IShopPrize> chestPrize) { prize = std::move(chestPrize); }
  void SetOpenType(OpenType type);
  void OnChestPressed();
  void BouncingAnimation(float amount);
  void RefreshAnimation();
  void MakeInteractable(bool interactable);
  bool IsAdPollRunning() const { return IsRoutineRunning(adPoll_); }

 private:
  void OnChestOpenAllowed();
  void OnRewardedAdClosed();
  void StopListeningForAd();
  void StartBounce();
  void Open();
  engine::Routine Opening();
  engine::Routine WaitForLoadedAd();
  engine::Routine GreyOutWhileOffline();
  void TintGreyOut(engine::Color color);

  // Kept so that SetOpenType can stop the wait for an advertisement.
  engine::RoutineHandle adPoll_;
};

}  // namespace SkinsShop
