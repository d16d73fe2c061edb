#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/services/AdMediationService.h"
#include "services/ads/IAdsController.h"

// The adapter over the ad-mediation service. The service's notices may come from its own thread; each
// is handed to the main thread before anything acts on it, so the adapter's subjects are raised on the
// main thread only. After a failure the next advertisement is asked for on the next frame.
class AppLovinAdsController : public engine::Component, public IAdsController {
 public:
  Observable::Subject<>& OnRewarededAdWatched() override { return rewardedWatched; }
  Observable::Subject<>& OnRewardedAdClosed() override { return rewardedClosed; }
  Observable::Subject<>& OnRewardedAdStarted() override { return rewardedStarted; }
  Observable::Subject<InterstitialEnd>& OnInterstitialAdClosed() override { return interstitialClosed; }
  Observable::Subject<>& OnBannerReloaded() override { return bannerReloaded; }

  bool InterstitialAdLoaded() const override;
  bool RewardedAdLoaded() const override;
  bool IsInitialized() const override;
  void Initialize() override;
  void Reconfigure(bool status) override;
  void ShowInterstitialAd() override;
  void ShowRewardedAd() override;
  bool ShowBannerAd() override;
  void DissmisBannerAd() override;

  void InitializeSdk(const engine::SdkConfiguration& config);
  void OnRodoAccepted();
  void InitializeAds();
  bool AdsInitialized() const { return initialized; }

  void OnDestroyed() override;

 private:
  template <class... Args, class Handler>
  void Subscribe(engine::ServiceNotice<Args...>& notice, Handler handler);
  void LoadInterstitialNextFrame();
  void LoadRewardedNextFrame();
  void OnInterstitialHidden();
  void OnInterstitialFailedToLoad(int errorCode);
  void OnInterstitialFailedToDisplay(int errorCode);
  void OnRewardedFailedToDisplay(int errorCode);
  void OnRewardedFailedToLoad(int errorCode);
  void OnRewardedWatched();
  void OnRewardedAdHidden();
  void OnBannerAdLoaded();
  void OnAdRevenuePaidEvent(const engine::AdInfo& adInfo);

  Observable::Subject<> rewardedWatched, rewardedClosed, rewardedStarted, bannerReloaded;
  Observable::Subject<InterstitialEnd> interstitialClosed;
  bool initialized = false;
  std::string countryCode;
  std::vector<std::function<void()>> unsubscribes;
};
