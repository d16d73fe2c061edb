/*
 * Registers the promotion components under text names, so that they can be created and wired by
 * name. Fields and operations listed here are reachable by their names as well; the rest of a
 * class stays private to the code. The names are plain strings that the compiler does not check
 * against the data using them, so renaming one means changing that data too.
 */
#include "ui/promo/PromoUiRegistration.h"

#include "engine/data/ComponentRegistry.h"
#include "services/promo/LittleHttpNetworkRequester.h"
#include "services/promo/WatchedAdsSerializer.h"
#include "ui/promo/AdsAnimationsController.h"
#include "ui/promo/BannerAds.h"
#include "ui/promo/FullScreenAd.h"
#include "ui/promo/NetworkAdsManager.h"
#include "ui/promo/SpecialBannerAd.h"

void RegisterPromoUiComponents(engine::ComponentRegistry& registry) {
  using namespace NetworkAds;
  registry.Register<LittleRequester::LittleHttpNetworkRequester>("LittleHttpNetworkRequester");
  registry.Register<WatchedAdsSerializer>("WatchedAdsSerializer");
  registry.Register<NetworkAdsManager>("NetworkAdsManager");
  registry.Register<FullScreenAd>("FullScreenAd")
      .Operation("OnCloseButtonClicked", &FullScreenAd::OnCloseButtonClicked)
      .Operation("OnAdClicked", &FullScreenAd::OnAdClicked);
  registry.Register<SpecialBannerAd>("SpecialBannerAd");
  registry.Register<BannerAds>("BannerAds")
      .Field("AdAddress", &BannerAds::AdAddress)
      .Operation("OnButtonPressed", &BannerAds::OnButtonPressed);
  // The two end operations are how an animation's events reach the callbacks stored by the Play
  // methods.
  registry.Register<AdsAnimationsController>("AdsAnimationsController")
      .Field("apearAnimationTrigger", &AdsAnimationsController::apearAnimationTrigger)
      .Field("disapearAnimationTrigger", &AdsAnimationsController::disapearAnimationTrigger)
      .Operation("OnApearAnimationEnd", &AdsAnimationsController::OnApearAnimationEnd)
      .Operation("OnDisapearAnimationEnd", &AdsAnimationsController::OnDisapearAnimationEnd);
}
