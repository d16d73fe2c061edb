#pragma once

#include <string>

#include "engine/scene/Math.h"
#include "engine/services/ServiceNotice.h"

namespace engine {

struct AdInfo {
  std::string adUnitIdentifier;
  std::string networkName;
  double revenue = 0.0;
  std::string placement;
};

struct SdkConfiguration {
  std::string countryCode;
};

struct AdReward {
  std::string label;
  int amount = 0;
};

enum class BannerPosition { BottomCenter };

// Stand-in for the ad-mediation service: a simulated network with its fill rate, display failures and
// delays taken from the run settings "ads.fill" (0..1), "ads.fail_display" (0..1) and "ads.delay_s".
// Like the real service it answers loads, initialisation and failures from a worker thread; a shown
// advertisement is a full-screen placeholder that closes after a few seconds or on a click, and its
// hidden and reward notices come on the main thread. Every call is made on the main thread.
class AdMediationService {
 public:
  static constexpr int ERROR_NO_FILL = 204;
  static constexpr int ERROR_NOT_INITIALIZED = -5;
  static constexpr int ERROR_DISPLAY_FAILED = -23;
  static constexpr int ERROR_NOT_READY = -24;
  static constexpr float PLACEHOLDER_SECONDS = 4.0f;
  static constexpr const char* NETWORK_NAME = "Simulated Network";

  struct Notices {
    ServiceNotice<SdkConfiguration> sdkInitialized;
    ServiceNotice<std::string> interstitialHidden;
    ServiceNotice<std::string, int> interstitialLoadFailed;
    ServiceNotice<std::string, int> interstitialDisplayFailed;
    ServiceNotice<std::string, int> rewardedLoadFailed;
    ServiceNotice<std::string, int> rewardedDisplayFailed;
    ServiceNotice<std::string, AdReward> rewardedReceivedReward;
    ServiceNotice<std::string> rewardedHidden;
    ServiceNotice<std::string> bannerLoaded;
    ServiceNotice<std::string, AdInfo> interstitialRevenuePaid;
    ServiceNotice<std::string, AdInfo> rewardedRevenuePaid;
    ServiceNotice<std::string, AdInfo> bannerRevenuePaid;
  };
  static Notices& Events();

  static void SetSdkKey(const std::string& key);
  static bool HasSdkKey();
  static void SetHasUserConsent(bool consent);
  static bool HasUserConsent();
  static void SetIsAgeRestrictedUser(bool restricted);
  static bool IsAgeRestrictedUser();
  static void InitializeSdk();
  static bool IsInitialized();

  static void LoadInterstitial(const std::string& unit);
  static bool IsInterstitialReady(const std::string& unit);
  static void ShowInterstitial(const std::string& unit);
  static void LoadRewardedAd(const std::string& unit);
  static bool IsRewardedAdReady(const std::string& unit);
  static void ShowRewardedAd(const std::string& unit);

  static void CreateBanner(const std::string& unit, BannerPosition position);
  static void SetBannerBackgroundColor(const std::string& unit, Color color);
  static void ShowBanner(const std::string& unit);
  static void HideBanner(const std::string& unit);
  static bool IsBannerShowing();

  // What the player does with the next shown advertisement; by default a rewarded one is watched.
  enum class Outcome { Watched, Closed, DisplayFailed };
  static void QueueOutcome(Outcome outcome);
  static bool IsAdShowing();
  // The player's click on the placeholder.
  static void CloseShownAd();
  // Counts of calls, for tests and the developer tools.
  static int InitializeCalls();
  static int BannersCreated();

  // Blocks until the worker has nothing due (tests); loads with a delay are waited for too.
  static void WaitIdle();
  static void Shutdown();
};

}  // namespace engine
