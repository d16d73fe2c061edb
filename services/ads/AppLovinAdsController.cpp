/*
 * Turns the mediation service's notices into the adapter's subjects and keeps an interstitial and
 * a rewarded advertisement on request. Initialize starts the service; its sdkInitialized notice
 * leads through InitializeSdk and OnRodoAccepted to InitializeAds, which subscribes the remaining
 * handlers, creates the banner and asks for the first loads. From then on the hidden and failed
 * handlers ask for the next load, so the cycle goes on without the front. Subscriptions made
 * through Subscribe are recorded in unsubscribes and undone by OnDestroyed.
 */
#include "services/ads/AppLovinAdsController.h"

#include <string>

#include "core/save/UserPreferences.h"
#include "engine/platform/Log.h"
#include "engine/platform/MainThreadQueue.h"
#include "services/ads/AdsBuildSettings.h"
#include "services/analytics/FirebaseController.h"
#include "services/consent/RODO.h"
#include "services/consent/UserConsentManager.h"

using engine::AdMediationService;

namespace {

// Built from constexpr views, so these strings do not depend on the order in which other files
// initialize their globals.
const std::string INTERSTITIAL_UNIT(AdsBuildSettings::INTERSTITIAL_UNIT_ID);
const std::string REWARDED_UNIT(AdsBuildSettings::REWARDED_UNIT_ID);
const std::string BANNER_UNIT(AdsBuildSettings::BANNER_UNIT_ID);

}  // namespace

// Runs the handler in two steps: the notice's callback merely posts to the main thread queue, and
// the queued work calls the handler. The arguments are copied into the queued work because it runs
// after the notice has returned, when references to them could be dangling. The Ref is resolved
// there too, so a notice that arrives before the adapter is destroyed but runs after it is
// dropped.
template <class... Args, class Handler>
void AppLovinAdsController::Subscribe(engine::ServiceNotice<Args...>& notice, Handler handler) {
  const engine::Ref<AppLovinAdsController> self(this);
  const int id = notice.Add([self, handler](Args... args) {
    engine::MainThreadQueue::Post([self, handler, args...] {
      if (AppLovinAdsController* adapter = self.Get()) handler(*adapter, args...);
    });
  });
  // The notice is held by reference, so it must outlive the adapter; the id singles out this one
  // handler for removal.
  unsubscribes.push_back([&notice, id] { notice.Remove(id); });
}

bool AppLovinAdsController::InterstitialAdLoaded() const {
  return AdMediationService::IsInterstitialReady(INTERSTITIAL_UNIT);
}

bool AppLovinAdsController::RewardedAdLoaded() const {
  return AdMediationService::IsRewardedAdReady(REWARDED_UNIT);
}

bool AppLovinAdsController::IsInitialized() const {
  return AdMediationService::IsInitialized();
}

void AppLovinAdsController::Initialize() {
  auto& events = AdMediationService::Events();
  if (!AdMediationService::IsInitialized()) {
    // Subscribed before InitializeSdk is called, so the notice cannot slip by. Consent and key are
    // likewise set first, and the service starts with them in place.
    Subscribe(events.sdkInitialized, [](AppLovinAdsController& a, const engine::SdkConfiguration& config) {
      a.InitializeSdk(config);
    });
    AdMediationService::SetIsAgeRestrictedUser(false);
    AdMediationService::SetHasUserConsent(UserConsentManager::Instance().HasUserConsent());
    AdMediationService::SetSdkKey(std::string(AdsBuildSettings::SDK_KEY));
    AdMediationService::InitializeSdk();
  }
  RODO::OnRodoAccepted.Add(Observable::Callback<>::Of(this, &AppLovinAdsController::OnRodoAccepted));
  auto revenue = [](AppLovinAdsController& a, const std::string&, const engine::AdInfo& info) {
    a.OnAdRevenuePaidEvent(info);
  };
  // These stand outside the initialized guard, so Initialize is to be called once: a second call
  // would subscribe them again and report each payment twice.
  Subscribe(events.interstitialRevenuePaid, revenue);
  Subscribe(events.rewardedRevenuePaid, revenue);
  Subscribe(events.bannerRevenuePaid, revenue);
}

void AppLovinAdsController::InitializeSdk(const engine::SdkConfiguration& config) {
  countryCode = config.countryCode;
  // The consent event leads to the same method, so it can run more than once; the guard in
  // InitializeAds lets the first run alone set up the advertisements.
  OnRodoAccepted();
}

void AppLovinAdsController::OnRodoAccepted() {
  if (UserPreferences* preferences = UserPreferences::Instance()) {
    preferences->playerData.RODOAccepted = true;
    preferences->Save();
  }
  InitializeAds();
}

void AppLovinAdsController::InitializeAds() {
  // Without this guard a second pass would subscribe the handlers again, and one closed
  // interstitial would raise interstitialClosed twice.
  if (initialized) return;
  initialized = true;
  auto& events = AdMediationService::Events();
  Subscribe(events.interstitialHidden,
            [](AppLovinAdsController& a, const std::string&) { a.OnInterstitialHidden(); });
  Subscribe(events.interstitialLoadFailed, [](AppLovinAdsController& a, const std::string&, int code) {
    a.OnInterstitialFailedToLoad(code);
  });
  Subscribe(events.interstitialDisplayFailed, [](AppLovinAdsController& a, const std::string&, int code) {
    a.OnInterstitialFailedToDisplay(code);
  });
  Subscribe(events.rewardedDisplayFailed, [](AppLovinAdsController& a, const std::string&, int code) {
    a.OnRewardedFailedToDisplay(code);
  });
  Subscribe(events.rewardedLoadFailed,
            [](AppLovinAdsController& a, const std::string&, int code) { a.OnRewardedFailedToLoad(code); });
  Subscribe(events.rewardedReceivedReward, [](AppLovinAdsController& a, const std::string&,
                                              const engine::AdReward&) { a.OnRewardedWatched(); });
  Subscribe(events.rewardedHidden,
            [](AppLovinAdsController& a, const std::string&) { a.OnRewardedAdHidden(); });
  Subscribe(events.bannerLoaded, [](AppLovinAdsController& a, const std::string&) { a.OnBannerAdLoaded(); });
  // The handlers above are in place before these requests, so an early failure or banner load is
  // still heard. The banner is created here but put on screen by ShowBannerAd.
  AdMediationService::CreateBanner(BANNER_UNIT, engine::BannerPosition::BottomCenter);
  AdMediationService::SetBannerBackgroundColor(BANNER_UNIT, engine::Color::Black());
  AdMediationService::LoadInterstitial(INTERSTITIAL_UNIT);
  AdMediationService::LoadRewardedAd(REWARDED_UNIT);
}

void AppLovinAdsController::Reconfigure(bool status) {
  AdMediationService::SetHasUserConsent(status);
}

void AppLovinAdsController::ShowInterstitialAd() {
  AdMediationService::ShowInterstitial(INTERSTITIAL_UNIT);
}

void AppLovinAdsController::ShowRewardedAd() {
  AdMediationService::ShowRewardedAd(REWARDED_UNIT);
  // Raised right after the request, not on a notice from the service; if the display then fails,
  // listeners get started followed by closed.
  rewardedStarted.Rise();
}

bool AppLovinAdsController::ShowBannerAd() {
  AdMediationService::ShowBanner(BANNER_UNIT);
  return AdMediationService::IsBannerShowing();
}

void AppLovinAdsController::DissmisBannerAd() {
  AdMediationService::HideBanner(BANNER_UNIT);
}

void AppLovinAdsController::LoadInterstitialNextFrame() {
  // The queued work holds a Ref instead of a bare this, so it asks for nothing once the adapter is
  // gone.
  const engine::Ref<AppLovinAdsController> self(this);
  engine::MainThreadQueue::Post([self] {
    if (self) AdMediationService::LoadInterstitial(INTERSTITIAL_UNIT);
  });
}

void AppLovinAdsController::LoadRewardedNextFrame() {
  const engine::Ref<AppLovinAdsController> self(this);
  engine::MainThreadQueue::Post([self] {
    if (self) AdMediationService::LoadRewardedAd(REWARDED_UNIT);
  });
}

void AppLovinAdsController::OnInterstitialHidden() {
  // Listeners of the close run before the next load is asked for.
  interstitialClosed.Rise(InterstitialEnd::Closed);
  AdMediationService::LoadInterstitial(INTERSTITIAL_UNIT);
}

void AppLovinAdsController::OnInterstitialFailedToLoad(int errorCode) {
  engine::Log::Warning("Interstitial Ad failed to load, error code: " + std::to_string(errorCode));
  LoadInterstitialNextFrame();
}

void AppLovinAdsController::OnInterstitialFailedToDisplay(int errorCode) {
  engine::Log::Warning("Interstitial Ad failed to display, error code: " + std::to_string(errorCode));
  // Whoever waits for the interstitial to close goes on.
  interstitialClosed.Rise(InterstitialEnd::DisplayFailed);
  LoadInterstitialNextFrame();
}

void AppLovinAdsController::OnRewardedFailedToDisplay(int errorCode) {
  engine::Log::Warning("Rewarded Ad failed to display, error code: " + std::to_string(errorCode));
  // An offer waiting for its reward learns that none is coming.
  rewardedClosed.Rise();
  LoadRewardedNextFrame();
}

void AppLovinAdsController::OnRewardedFailedToLoad(int errorCode) {
  engine::Log::Warning("Rewarded Ad failed to load, error code: " + std::to_string(errorCode));
  LoadRewardedNextFrame();
}

// A player who leaves early causes no reward notice, so listeners see rewardedClosed without a
// rewardedWatched before it.
void AppLovinAdsController::OnRewardedWatched() {
  rewardedWatched.Rise();
  AdMediationService::LoadRewardedAd(REWARDED_UNIT);
}

void AppLovinAdsController::OnRewardedAdHidden() {
  // After the reward, when there was one.
  rewardedClosed.Rise();
  AdMediationService::LoadRewardedAd(REWARDED_UNIT);
}

void AppLovinAdsController::OnBannerAdLoaded() {
  bannerReloaded.Rise();
}

void AppLovinAdsController::OnAdRevenuePaidEvent(const engine::AdInfo& adInfo) {
  // Without a FirebaseController the payment goes unreported. The country code is empty until
  // InitializeSdk has stored it.
  if (FirebaseController* firebase = FirebaseController::Instance())
    firebase->AdRevenueEvent(adInfo.adUnitIdentifier, "USD", adInfo.networkName, adInfo.revenue,
                             adInfo.placement, countryCode);
}

void AppLovinAdsController::OnDestroyed() {
  // Takes the handlers off the service, which would otherwise go on calling them. Work already
  // queued is stopped by its Ref instead, and clearing the list makes a second call harmless.
  for (auto& unsubscribe : unsubscribes) unsubscribe();
  unsubscribes.clear();
}
