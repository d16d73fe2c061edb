/*
 * Passes show requests to the adapter and the adapter's notices back out as events, reporting to
 * analytics on the way. OnCreate adds the adapter to the same object and registers the relay
 * methods, but does not call Initialize on it. An interstitial or rewarded request checks the
 * switch, then whether an advertisement is loaded, reports, stamps adTimer and hands over to the
 * adapter. Two fields carry state between calls: lastRewardedAdContext ties a later reward to its
 * request, and isBannerVisible stops repeated banner requests.
 */
#include "services/ads/AdsController.h"

#include <cmath>
#include <cstdio>

#include "core/GameActions.h"
#include "core/save/Globals.h"
#include "engine/platform/Log.h"
#include "engine/platform/Time.h"
#include "services/ads/AppLovinAdsController.h"
#include "services/analytics/YandexAnalyticsController.h"

namespace {

constexpr const char* INTERSTITIAL = "interstitial";
constexpr const char* REWARDED = "rewarded";
constexpr const char* LEVEL_FINISH = "level_finish";

}  // namespace

void AdsTimer::Update() {
  time = static_cast<float>(engine::Time::Now());
}

// The comparison is strict: with a delay of 20 and a stamp at 100, a clock at 120 gives 20 < 20,
// not ready, while 121 gives 21, ready. Until the first stamp, time is 0, so the interval counts
// from the clock's zero.
bool AdsTimer::IsReady() const {
  const float since = std::fabs(static_cast<float>(engine::Time::Now()) - time);
  char text[32];
  std::snprintf(text, sizeof text, "%g", static_cast<double>(since));
  engine::Log::Info(std::string("Since LastAd: ") + text);
  return delay < since;
}

void AdsController::OnCreate() {
  GetScene().DontDestroyOnLoad(&Object());
  // Assigning a new timer also puts its stamp back to 0. Without Globals the 20 second default
  // from the header stays.
  if (Globals* globals = Globals::Instance()) adTimer = AdsTimer(globals->AdDelay);
  IAdsController* adapter = Object().AddComponent<AppLovinAdsController>();
  adsController = adapter;
  adapter->OnRewardedAdClosed().Register(Observable::Callback<>::Of(this, &AdsController::RewardedAdClosed));
  adapter->OnRewardedAdStarted().Register(
      Observable::Callback<>::Of(this, &AdsController::RewardedAdStarted));
  adapter->OnRewarededAdWatched().Register(
      Observable::Callback<>::Of(this, &AdsController::RewardedAdWatched));
  adapter->OnInterstitialAdClosed().Register(
      Observable::Callback<InterstitialEnd>::Of(this, &AdsController::InterstitialAdClosed));
  adapter->OnBannerReloaded().Register(Observable::Callback<>::Of(this, &AdsController::BannerReloaded));
  engine::Log::Info("Quorvel: Initializing Ads Controller Of Type: AppLovinAdsController");
}

bool AdsController::IsInitialized() const {
  IAdsController* adapter = adsController.Get();
  return adapter && adapter->IsInitialized();
}

bool AdsController::RewardedAdLoaded() const {
  IAdsController* adapter = adsController.Get();
  return adapter && adapter->RewardedAdLoaded();
}

bool AdsController::InterstitialAdLoaded() const {
  IAdsController* adapter = adsController.Get();
  return adapter && adapter->InterstitialAdLoaded();
}

void AdsController::ShowInterstitialAd() {
  // With advertising switched off no event is raised, so a caller that waits for the close must
  // check beforehand, as GameEndPermissions::RequestAd does.
  if (!Globals::AdsAllowed()) return;
  IAdsController* adapter = adsController.Get();
  if (!adapter || !adapter->InterstitialAdLoaded()) {
    YandexAnalyticsController::AdsAvailable(INTERSTITIAL, LEVEL_FINISH, "not_avaible");
    // The restart event goes out on this path too, so its listeners hear of the request whether or
    // not an interstitial can show.
    if (GameActions::sendRestartEvent.HasListeners()) GameActions::sendRestartEvent.Invoke(false);
    return;
  }
  if (OnInterstitialAdOpen.HasListeners()) OnInterstitialAdOpen.Invoke();
  YandexAnalyticsController::AdsAvailable(INTERSTITIAL, LEVEL_FINISH, "success");
  if (GameActions::sendRestartEvent.HasListeners()) GameActions::sendRestartEvent.Invoke(false);
  YandexAnalyticsController::AdsStarted(INTERSTITIAL, LEVEL_FINISH, "start");
  // Stamped when the show is asked for: the interval runs from the request, and a display failure
  // does not take it back.
  adTimer.Update();
  adapter->ShowInterstitialAd();
}

void AdsController::ShowRewardedAd(const std::string& requestContext) {
  if (!Globals::AdsAllowed()) return;
  // Kept for RewardedAdWatched, which needs it for its report because the reward notice carries no
  // context.
  lastRewardedAdContext = requestContext;
  IAdsController* adapter = adsController.Get();
  if (!adapter || !adapter->RewardedAdLoaded()) {
    YandexAnalyticsController::AdsAvailable(REWARDED, requestContext, "not_avaible");
    return;
  }
  YandexAnalyticsController::AdsAvailable(REWARDED, requestContext, "success");
  YandexAnalyticsController::AdsStarted(REWARDED, requestContext, "start");
  adTimer.Update();
  adapter->ShowRewardedAd();
}

void AdsController::ShowBannerAd() {
  Globals* globals = Globals::Instance();
  if (!Globals::AdsAllowed() || !Globals::BannersAllowed() || isBannerVisible ||
      (globals && globals->isInterstitialAdShowing))
    return;
  // A banner the network has not made yet shows nothing, and the next request must try again.
  IAdsController* adapter = adsController.Get();
  isBannerVisible = adapter && adapter->ShowBannerAd();
}

void AdsController::DissmisBannerAd() {
  if (!Globals::BannersAllowed()) return;
  // The hide is passed on whatever the flag says, and clearing the flag lets the next ShowBannerAd
  // through.
  if (IAdsController* adapter = adsController.Get()) adapter->DissmisBannerAd();
  isBannerVisible = false;
}

void AdsController::Reconfigure(bool state) {
  if (IAdsController* adapter = adsController.Get()) adapter->Reconfigure(state);
}

void AdsController::RewardedAdWatched() {
  if (OnRewardedAdWatched.HasListeners()) OnRewardedAdWatched.Invoke();
  YandexAnalyticsController::AdsWatched(REWARDED, lastRewardedAdContext, "clicked");
}

// Both ends raise the closed event, so a listener waiting on it goes on even after DisplayFailed.
void AdsController::InterstitialAdClosed(InterstitialEnd end) {
  if (OnInterstitialAdClosed.HasListeners()) OnInterstitialAdClosed.Invoke();
  // An interstitial that never showed was not watched.
  if (end == InterstitialEnd::Closed)
    YandexAnalyticsController::AdsWatched(INTERSTITIAL, LEVEL_FINISH, "clicked");
}

void AdsController::RewardedAdStarted() {
  if (OnRewardedAdStarted.HasListeners()) OnRewardedAdStarted.Invoke();
}

void AdsController::RewardedAdClosed() {
  if (OnRewardedAdClosed.HasListeners()) OnRewardedAdClosed.Invoke();
}

void AdsController::BannerReloaded() {
  if (isBannerVisible && OnBannerReloaded.HasListeners()) OnBannerReloaded.Invoke();
}
