#pragma once

#include "core/Observable.h"

// How an interstitial ended: closed after it was shown, or never shown because it failed to display.
enum class InterstitialEnd { Closed, DisplayFailed };

// What the advertising front needs of an adapter over an ad-mediation service.
class IAdsController {
 public:
  virtual ~IAdsController() = default;

  virtual Observable::Subject<>& OnRewarededAdWatched() = 0;
  virtual Observable::Subject<>& OnRewardedAdClosed() = 0;
  virtual Observable::Subject<>& OnRewardedAdStarted() = 0;
  virtual Observable::Subject<InterstitialEnd>& OnInterstitialAdClosed() = 0;
  virtual Observable::Subject<>& OnBannerReloaded() = 0;
  virtual bool InterstitialAdLoaded() const = 0;
  virtual bool RewardedAdLoaded() const = 0;
  virtual bool IsInitialized() const = 0;
  virtual void Initialize() = 0;
  virtual void Reconfigure(bool status) = 0;
  virtual void ShowInterstitialAd() = 0;
  virtual void ShowRewardedAd() = 0;
  // Whether the banner is on screen afterwards: the network may not have made it yet.
  virtual bool ShowBannerAd() = 0;
  virtual void DissmisBannerAd() = 0;
};

// An adapter that shows nothing.
class NullAdsController : public IAdsController {
 public:
  Observable::Subject<>& OnRewarededAdWatched() override { return rewardedWatched; }
  Observable::Subject<>& OnRewardedAdClosed() override { return rewardedClosed; }
  Observable::Subject<>& OnRewardedAdStarted() override { return rewardedStarted; }
  Observable::Subject<InterstitialEnd>& OnInterstitialAdClosed() override { return interstitialClosed; }
  Observable::Subject<>& OnBannerReloaded() override { return bannerReloaded; }
  bool InterstitialAdLoaded() const override { return false; }
  bool RewardedAdLoaded() const override { return false; }
  bool IsInitialized() const override { return true; }
  void Initialize() override {}
  void Reconfigure(bool) override {}
  void ShowInterstitialAd() override {}
  void ShowRewardedAd() override {}
  bool ShowBannerAd() override { return false; }
  void DissmisBannerAd() override {}

 private:
  Observable::Subject<> rewardedWatched, rewardedClosed, rewardedStarted, bannerReloaded;
  Observable::Subject<InterstitialEnd> interstitialClosed;
};
