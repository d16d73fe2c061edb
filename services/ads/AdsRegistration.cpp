#include "services/ads/AdsRegistration.h"

#include "engine/data/ComponentRegistry.h"
#include "services/ads/AdsController.h"
#include "services/ads/AppLovinAdsController.h"

void RegisterAdsComponents(engine::ComponentRegistry& registry) {
  registry.Register<AdsController>("AdsController")
      .Operation("ShowInterstitialAd", &AdsController::ShowInterstitialAd)
      .Operation("ShowRewardedAd", &AdsController::ShowRewardedAd)
      .Operation("ShowBannerAd", &AdsController::ShowBannerAd)
      .Operation("DissmisBannerAd", &AdsController::DissmisBannerAd);
  registry.Register<AppLovinAdsController>("AppLovinAdsController");
}
