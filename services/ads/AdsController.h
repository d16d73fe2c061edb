#pragma once

#include <string>

#include "core/Observable.h"
#include "core/Singleton.h"
#include "services/ads/IAdsController.h"

// Stamped at every show; tells whether the minimum interval since has passed.
class AdsTimer {
 public:
  explicit AdsTimer(float delaySeconds) : delay(delaySeconds) {}
  void Update();
  bool IsReady() const;

  float time = 0.0f;
  float delay;
};

// The advertising front: every show request passes the process-wide advertising switches here, the
// adapter's notices become class-wide events for panels, and the funnel goes to product analytics.
// The adapter raises its subjects on the main thread only, so the relays act at once.
class AdsController : public Singleton<AdsController> {
 public:
  static inline const Observable::ClassWideEvent<> OnRewardedAdWatched;
  static inline const Observable::ClassWideEvent<> OnRewardedAdClosed;
  static inline const Observable::ClassWideEvent<> OnRewardedAdStarted;
  static inline const Observable::ClassWideEvent<> OnInterstitialAdClosed;
  static inline const Observable::ClassWideEvent<> OnInterstitialAdOpen;
  static inline const Observable::ClassWideEvent<> OnBannerReloaded;

  engine::Ref<IAdsController> adsController;
  std::string lastRewardedAdContext;
  bool isBannerVisible = false;
  AdsTimer adTimer{20.0f};

  void OnCreate() override;

  bool IsInitialized() const;
  bool RewardedAdLoaded() const;
  bool InterstitialAdLoaded() const;
  bool IsAdTimerReady() const { return adTimer.IsReady(); }

  void ShowInterstitialAd();
  void ShowRewardedAd(const std::string& requestContext);
  void ShowBannerAd();
  void DissmisBannerAd();
  void Reconfigure(bool state);

 private:
  void RewardedAdWatched();
  void RewardedAdClosed();
  void RewardedAdStarted();
  void InterstitialAdClosed(InterstitialEnd end);
  void BannerReloaded();
};
