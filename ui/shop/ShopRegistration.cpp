/*
 * Makes the shop's panel and its two advertisement buttons known to the component registry by
 * name, with the fields and operations each exposes.
 */
#include "ui/shop/ShopRegistration.h"

#include "engine/data/ComponentRegistry.h"
#include "ui/shop/CoinsForAdsButtonController.h"
#include "ui/shop/UI_IAPPanel.h"
#include "ui/shop/UI_WatchAdButton.h"

void RegisterShopComponents(engine::ComponentRegistry& registry) {
  // ScreenHeight is not exposed because setStartingAnimationValues works it out. That operation
  // should come before AnimatePanel, which slides the content out by this height.
  registry.Register<UI_IAPPanel>("UI_IAPPanel")
      .Field("ShadowPanel", &UI_IAPPanel::ShadowPanel)
      .Field("BackButton", &UI_IAPPanel::BackButton)
      .Field("ScalableContent", &UI_IAPPanel::ScalableContent)
      .Field("coinsText", &UI_IAPPanel::coinsText)
      .Operation("OnBackAction", &UI_IAPPanel::OnBackAction)
      .Operation("UpdateCoins", &UI_IAPPanel::UpdateCoins)
      .Operation("AnimatePanel", &UI_IAPPanel::AnimatePanel)
      .Operation("setStartingAnimationValues", &UI_IAPPanel::setStartingAnimationValues)
      .Operation("FadingTween", &UI_IAPPanel::FadingTween)
      .Operation("SlidingTween", &UI_IAPPanel::SlidingTween);
  registry.Register<UI_WatchAdButton>("UI_WatchAdButton")
      .Field("_watchAdButton", &UI_WatchAdButton::_watchAdButton)
      .Field("canvasGroup", &UI_WatchAdButton::canvasGroup)
      .Field("gainText", &UI_WatchAdButton::gainText)
      .Field("onGainTextSection", &UI_WatchAdButton::onGainTextSection)
      .Operation("UpdateVisible", &UI_WatchAdButton::UpdateVisible);
  // The button reference is left out: OnFirstFrame takes it from the same object. OnButtonPressed
  // already calls GrantCoins, so binding both to one press would pay two prizes and count two
  // advertisements.
  registry.Register<CoinsForAdsButtonController>("CoinsForAdsButtonController")
      .Field("CoinsAmount", &CoinsForAdsButtonController::CoinsAmount)
      .Field("adsPrizes", &CoinsForAdsButtonController::adsPrizes)
      .Operation("OnButtonPressed", &CoinsForAdsButtonController::OnButtonPressed)
      .Operation("RefreshButton", &CoinsForAdsButtonController::RefreshButton)
      .Operation("GrantCoins", &CoinsForAdsButtonController::GrantCoins);
}
