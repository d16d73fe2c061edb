/*
 * Takes one chest from closed to open. A press opens a free chest directly, while an ad chest
 * first subscribes to the two advertisement events and opens when the watched one arrives. Both
 * paths meet in OnChestOpenAllowed, which unsubscribes and starts the Opening routine. That
 * routine swaps the closed art for the prize and then tells the listeners of onChestOpen. The
 * bounce tween, the wait for a loaded advertisement and the offline grey-out run beside this.
 */
#include "ui/chests/UI_PrizeChest.h"

#include <cmath>

#include "core/Observable.h"
#include "core/audio/AudioController.h"
#include "engine/platform/Device.h"
#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/CanvasGroup.h"
#include "services/ads/AdsController.h"
#include "ui/chests/ShopPrizes.h"
#include "ui/chests/SkinShopActions.h"
#include "ui/chests/UI_ChestPrize.h"

namespace SkinsShop {
namespace {

bool RewardedAdLoaded() {
  AdsController* ads = AdsController::Instance();
  return ads && ads->RewardedAdLoaded();
}

void SetActive(const engine::ObjectRef& ref, bool active) {
  if (engine::GameObject* object = ref.Get()) object->SetActive(active);
}

void PlayButtonSound() {
  if (AudioController* audio = AudioController::Instance()) audio->PlayButtonSound();
}

}  // namespace

void UI_PrizeChest::OnCreate() {
  btn = Object().GetComponent<engine::Button>();
}

void UI_PrizeChest::OnFirstFrame() {
  StartBounce();
}

void UI_PrizeChest::Tick() {
  // The flag stays set while a grey-out runs, so the following ticks do not start a second one on
  // top of it.
  if (!engine::Device::IsInternetReachable() && !isAdButtonInactive) StartRoutine(GreyOutWhileOffline());
}

void UI_PrizeChest::OnDeactivate() {
  // The advertisement events are static and outlive the chest's active time, so a chest that is
  // switched off must drop its subscriptions.
  StopListeningForAd();
}

void UI_PrizeChest::SetOpenType(OpenType type) {
  // An open chest keeps its state; otherwise the closed art would come back over the prize.
  if (isOpen) return;
  openType = type;
  SetActive(lockedChest, type == OpenType::Free);
  SetActive(lockedChestAdsPrice, type == OpenType::Ad);
  // A poll left from an earlier call is stopped here, so at most one runs for a chest.
  if (adPoll_) {
    StopRoutine(adPoll_);
    adPoll_ = {};
  }
  if (type == OpenType::Ad && !RewardedAdLoaded()) {
    MakeInteractable(false);
    adPoll_ = StartRoutine(WaitForLoadedAd());
  }
}

void UI_PrizeChest::OnChestPressed() {
  if (isOpen) return;
  engine::Log::Info("Open Type: " + OpenTypeName(openType));
  if (openType == OpenType::Ad) {
    // Asking without a loaded advertisement would leave the request pending with nothing to end it.
    if (!_showingRewarded && RewardedAdLoaded()) {
      // The flag is shared by all chests, so while one waits for its advertisement to end, a press
      // on another does not ask for a second. The subscriptions are made before the show call so
      // that no event can come too early to be heard.
      _showingRewarded = true;
      AdsController::OnRewardedAdWatched.Add(
          Observable::Callback<>::Of(this, &UI_PrizeChest::OnChestOpenAllowed));
      AdsController::OnRewardedAdClosed.Add(
          Observable::Callback<>::Of(this, &UI_PrizeChest::OnRewardedAdClosed));
      AdsController::Instance()->ShowRewardedAd(AD_CONTEXT);
    }
  } else {
    OnChestOpenAllowed();
  }
  PlayButtonSound();
}

void UI_PrizeChest::OnChestOpenAllowed() {
  if (isOpen) return;
  _showingRewarded = false;
  StopListeningForAd();
  Open();
}

// The reward, when it comes, comes before the close, so this is an advertisement that ended without one.
void UI_PrizeChest::OnRewardedAdClosed() {
  _showingRewarded = false;
  StopListeningForAd();
}

void UI_PrizeChest::StopListeningForAd() {
  // The callback is built anew here, so it must name the same object and method as the one that
  // was added.
  AdsController::OnRewardedAdWatched.Remove(
      Observable::Callback<>::Of(this, &UI_PrizeChest::OnChestOpenAllowed));
  AdsController::OnRewardedAdClosed.Remove(
      Observable::Callback<>::Of(this, &UI_PrizeChest::OnRewardedAdClosed));
}

void UI_PrizeChest::BouncingAnimation(float amount) {
  // The amount runs from 0 to 1 between the two scales: with 0.9 and 1.1, an amount of 0.5 gives
  // 1.0.
  const float scale = std::lerp(minBounceScale, maxBounceScale, amount);
  GetTransform().SetLocalScale({scale, scale, scale});
}

void UI_PrizeChest::RefreshAnimation() {
  // Without the stop, two endless bounces would both write the scale.
  engine::TweenSystem::Of(GetScene()).StopAll(Object());
  StartBounce();
}

void UI_PrizeChest::MakeInteractable(bool interactable) {
  if (engine::Button* button = btn.Get()) button->interactable = interactable;
  const engine::Color tint = interactable ? engine::Color::White() : GREY;
  if (engine::Text* text = adChestText.Get()) text->color = tint;
  for (const auto& icon : adChestIcons)
    if (engine::Image* image = icon.Get()) image->color = tint;
}

void UI_PrizeChest::StartBounce() {
  // The tween loops without end and is tied to this object, which is how StopAll can find and end
  // it.
  engine::TweenSystem::Of(GetScene())
      .Value(
          &Object(), 0.0f, 1.0f, [this](float amount) { BouncingAnimation(amount); }, bouncingTime)
      .SetLoops(engine::INFINITE_LOOPS, engine::LoopType::PingPong)
      .SetEase(bouncingEaseType);
}

void UI_PrizeChest::Open() {
  StartRoutine(Opening());
  // The bounce has to stop before the scale is set back to one, or its next step would overwrite
  // it.
  engine::TweenSystem::Of(GetScene()).StopAll(Object());
  GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
}

engine::Routine UI_PrizeChest::Opening() {
  // Set before the wait, so presses and type changes during the opening return early.
  isOpen = true;
  SetActive(openingChest, true);
  const engine::Ref<engine::CanvasGroup> group = Object().GetComponentInParent<engine::CanvasGroup>();
  // Blocks the whole group above the chest, so its neighbours cannot be pressed while this one
  // opens.
  if (engine::CanvasGroup* above = group.Get()) above->interactable = false;
  co_await engine::WaitSeconds(OPENING_TIME);
  SetActive(lockedChest, false);
  SetActive(lockedChestAdsPrice, false);
  SetActive(openingChest, false);
  if (engine::GameObject* shown = chestPrize.Get()) {
    // The view is filled while still hidden, so it does not appear with old contents. Without a
    // prize it is shown as it stands.
    if (UI_ChestPrize* view = shown->GetComponent<UI_ChestPrize>(); view && prize) view->Initialize(*prize);
    shown->SetActive(true);
  }
  // The handle is resolved again because the group may have gone during the wait.
  if (engine::CanvasGroup* above = group.Get()) above->interactable = true;
  // Comes last, when isOpen is set and the prize is showing, so a listener that checks for open
  // chests counts this one too.
  if (SkinShopActions::onChestOpen.HasListeners()) SkinShopActions::onChestOpen.Invoke(*this);
}

engine::Routine UI_PrizeChest::WaitForLoadedAd() {
  while (true) {
    // The check comes before the wait, so an advertisement that is ready at the start costs no
    // delay.
    if (RewardedAdLoaded()) {
      MakeInteractable(true);
      co_return;
    }
    co_await engine::WaitSeconds(AD_POLL_INTERVAL);
  }
}

engine::Routine UI_PrizeChest::GreyOutWhileOffline() {
  // Held for the full ten seconds even if the connection returns sooner. If it is still missing
  // afterwards, a later Tick starts another round.
  isAdButtonInactive = true;
  TintGreyOut(GREY);
  if (engine::Button* button = btn.Get()) button->interactable = false;
  co_await engine::WaitSeconds(OFFLINE_GREY_TIME);
  TintGreyOut(engine::Color::White());
  if (engine::Button* button = btn.Get()) button->interactable = true;
  isAdButtonInactive = false;
}

void UI_PrizeChest::TintGreyOut(engine::Color color) {
  for (const auto& sprite : spritesToGreyOutIfAdNotReady)
    if (engine::Image* image = sprite.Get()) image->color = color;
  for (const auto& label : textToGreyOutIfAdNotReady)
    if (engine::Text* text = label.Get()) text->color = color;
}

}  // namespace SkinsShop
