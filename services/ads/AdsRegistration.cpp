/*
 * Gives the advertising components and their members the names by which scene data refers to them.
 * Each component gets one Register call, with Field entries for data members and Operation entries
 * for methods chained to it. The strings stand apart from the C++ identifiers: renaming a member
 * leaves its string untouched, while changing a string breaks scene data that still uses the old
 * one.
 */
#include "services/ads/AdsRegistration.h"

#include "engine/data/ComponentRegistry.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "services/ads/AdsController.h"
#include "services/ads/AppLovinAdsController.h"
#include "services/ads/GameRoomBannerAds.h"
#include "services/ads/RateAppPanelController.h"
#include "services/ads/UI_NoInternetPanel.h"
#include "services/ads/WatchV4VCAdButton.h"

void RegisterAdsComponents(engine::ComponentRegistry& registry) {
  // ShowRewardedAd takes a string, its request context; the other three operations take no
  // argument.
  registry.Register<AdsController>("AdsController")
      .Operation("ShowInterstitialAd", &AdsController::ShowInterstitialAd)
      .Operation("ShowRewardedAd", &AdsController::ShowRewardedAd)
      .Operation("ShowBannerAd", &AdsController::ShowBannerAd)
      .Operation("DissmisBannerAd", &AdsController::DissmisBannerAd);
  // No fields or operations here: AdsController::OnCreate adds this component itself and talks to
  // it through IAdsController.
  registry.Register<AppLovinAdsController>("AppLovinAdsController");
  // hideOnDisable is run-time state, set by OnSceneChange, and is not offered as a field.
  registry.Register<GameRoomBannerAds>("GameRoomBannerAds")
      .Field("GameRoomScene", &GameRoomBannerAds::GameRoomScene)
      .Operation("ShowBannerPlacement", &GameRoomBannerAds::ShowBannerPlacement)
      .Operation("HideBannerPlacement", &GameRoomBannerAds::HideBannerPlacement)
      .Operation("OnSceneChange", &GameRoomBannerAds::OnSceneChange);
  registry.Register<UI_NoInternetPanel>("UI_NoInternetPanel")
      .Field("panel", &UI_NoInternetPanel::panel)
      .Field("btn", &UI_NoInternetPanel::btn)
      .Operation("ShowPanel", &UI_NoInternetPanel::ShowPanel)
      .Operation("ClosePanel", &UI_NoInternetPanel::ClosePanel);
  registry.Register<RateAppPanelController>("RateAppPanelController")
      .Field("alphaContent", &RateAppPanelController::alphaContent)
      .Field("RateAppLabel", &RateAppPanelController::RateAppLabel)
      .Operation("OnRateUsButtonPressed", &RateAppPanelController::OnRateUsButtonPressed)
      .Operation("OnCancelButtonPressed", &RateAppPanelController::OnCancelButtonPressed)
      .Operation("AppearPanel", &RateAppPanelController::AppearPanel)
      .Operation("DisappearPanel", &RateAppPanelController::DisappearPanel)
      .Operation("PanelScaleTween", &RateAppPanelController::PanelScaleTween)
      .Operation("OnDisappearPanelEnd", &RateAppPanelController::OnDisappearPanelEnd);
  registry.Register<WatchV4VCAdButton>("WatchV4VCAdButton")
      .Field("watchAdButton", &WatchV4VCAdButton::watchAdButton)
      .Operation("ShowV4VCAd", &WatchV4VCAdButton::ShowV4VCAd)
      .Operation("UpdatePanelView", &WatchV4VCAdButton::UpdatePanelView);
}
