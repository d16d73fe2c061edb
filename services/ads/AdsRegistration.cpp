#include "services/ads/AdsRegistration.h"

#include "engine/data/ComponentRegistry.h"
#include "services/ads/AdsController.h"
#include "services/ads/AppLovinAdsController.h"
#include "services/ads/UI_NoInternetPanel.h"

void RegisterAdsComponents(engine::ComponentRegistry& registry) {
  registry.Register<AdsController>("AdsController")
      .Operation("ShowInterstitialAd", &AdsController::ShowInterstitialAd)
      .Operation("ShowRewardedAd", &AdsController::ShowRewardedAd)
      .Operation("ShowBannerAd", &AdsController::ShowBannerAd)
      .Operation("DissmisBannerAd", &AdsController::DissmisBannerAd);
  registry.Register<AppLovinAdsController>("AppLovinAdsController");
  registry.Register<UI_NoInternetPanel>("UI_NoInternetPanel")
      .Field("panel", &UI_NoInternetPanel::panel)
      .Field("btn", &UI_NoInternetPanel::btn)
      .Operation("ShowPanel", &UI_NoInternetPanel::ShowPanel)
      .Operation("ClosePanel", &UI_NoInternetPanel::ClosePanel);
}
