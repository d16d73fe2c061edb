/*
 * Simulates an advertisement network: requests made on the main thread become timed jobs on a
 * worker, which raises the load, failure, revenue and initialisation notices. Interstitials and
 * rewarded ads share the same path, told apart by AdKind: Load moves a unit from loading to ready,
 * and Show uses it up and puts a placeholder panel in the scene. Closing that panel raises the
 * hidden and reward notices. InitializeSdk must have completed before a load can succeed. State
 * touched by both threads is guarded by one mutex; the rest belongs to the main thread.
 */
#include "engine/services/AdMediationService.h"

#include <chrono>
#include <deque>
#include <mutex>
#include <set>

#include "engine/EngineContext.h"
#include "engine/platform/Device.h"
#include "engine/platform/Random.h"
#include "engine/platform/RunConfig.h"
#include "engine/platform/TimedWorker.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/services/SimulatedAdPanel.h"
#include "engine/services/SimulatedBannerView.h"

namespace engine {
namespace {

constexpr float BANNER_REFRESH_SECONDS = 30.0f;
constexpr float LONGEST_DELAY_SECONDS = 60.0f;
constexpr double SIMULATED_REVENUE = 0.0125;

enum class AdKind { Interstitial, Rewarded };

// What the worker and the main thread share.
struct SharedState {
  // Guards every field below. It is not recursive, so notices are raised after it is released; a
  // listener may call back into the service and lock it again.
  std::mutex mutex;
  bool initialized = false;
  bool initializing = false;
  bool hasKey = false;
  bool consent = false;
  bool ageRestricted = false;
  std::set<std::string> readyInterstitials, loadingInterstitials;
  std::set<std::string> readyRewarded, loadingRewarded;
  std::set<std::string> banners;
};

// Main thread only.
struct MainState {
  std::deque<AdMediationService::Outcome> outcomes;
  // Held as a reference that is resolved at each use, because the panel can be gone by the time it
  // is asked for.
  ObjectRef panel;
  SimulatedBannerView banner;
  std::string bannerUnit;
  bool bannerShowing = false;
  int initializeCalls = 0;
  int bannersCreated = 0;
};

// The worker is last, so it stops before the state its jobs use ends.
struct ServiceState {
  SharedState shared;
  MainState main;
  AdMediationService::Notices notices;
  TimedWorker worker;
};

ServiceState& S() {
  return EngineContext::Current().Table<ServiceState>();
}
TimedWorker& TheWorker() {
  return S().worker;
}
SharedState& Shared() {
  return S().shared;
}
MainState& Main() {
  return S().main;
}

float Delay() {
  return RunConfig::GetFloatInRange("ads.delay_s", 0.5f, 0.0f, LONGEST_DELAY_SECONDS);
}

// The configuration's country is the device's region, as the real service reports it from its side.
std::string CountryCode() {
  const std::string language = Device::Language();
  const auto dash = language.find('-');
  // "en-GB" gives "GB"; a language without a dash, such as "en", falls back to "US".
  return dash == std::string::npos ? "US" : language.substr(dash + 1);
}

AdInfo InfoFor(const std::string& unit) {
  return {unit, AdMediationService::NETWORK_NAME, SIMULATED_REVENUE, ""};
}

// Runs when the panel closes. A watched rewarded ad raises its reward before the hidden notice, so
// listeners know of the reward by the time the ad is reported gone; a closed one raises only
// hidden.
void PlaceholderClosed(AdKind kind, const std::string& unit, AdMediationService::Outcome outcome) {
  auto& events = AdMediationService::Events();
  if (kind == AdKind::Interstitial) {
    events.interstitialHidden.Raise(unit);
    return;
  }
  if (outcome == AdMediationService::Outcome::Watched)
    events.rewardedReceivedReward.Raise(unit, {"coins", 1});
  events.rewardedHidden.Raise(unit);
}

void Load(AdKind kind, const std::string& unit) {
  SharedState& s = Shared();
  // Whether the load will fill is decided here and carried into the job, so the worker draws no
  // random number.
  const bool fills = Random::Value() < RunConfig::GetFloatInRange("ads.fill", 1.0f, 0.0f, 1.0f);
  {
    std::lock_guard guard(s.mutex);
    auto& ready = kind == AdKind::Interstitial ? s.readyInterstitials : s.readyRewarded;
    auto& loading = kind == AdKind::Interstitial ? s.loadingInterstitials : s.loadingRewarded;
    // A unit that is already ready or loading is left alone, and the repeated request gets no
    // notice of its own.
    if (ready.count(unit) || loading.count(unit)) return;
    if (!s.initialized) {
      // Even an immediate failure goes through the worker, so the caller's listeners are not run
      // inside its own call, nor while the mutex is held.
      TheWorker().Post(0.0f, [kind, unit] {
        auto& events = AdMediationService::Events();
        (kind == AdKind::Interstitial ? events.interstitialLoadFailed : events.rewardedLoadFailed)
            .Raise(unit, AdMediationService::ERROR_NOT_INITIALIZED);
      });
      return;
    }
    // Marked before the lock is released, so another request made during the delay finds it and
    // returns.
    loading.insert(unit);
  }
  TheWorker().Post(Delay(), [kind, unit, fills] {
    SharedState& shared = Shared();
    {
      std::lock_guard guard(shared.mutex);
      auto& ready = kind == AdKind::Interstitial ? shared.readyInterstitials : shared.readyRewarded;
      auto& loading = kind == AdKind::Interstitial ? shared.loadingInterstitials : shared.loadingRewarded;
      // Both sets change under one lock, so a unit is not seen as absent from both while a filled
      // load completes.
      loading.erase(unit);
      if (fills) ready.insert(unit);
    }
    // A filled load raises no notice; callers find out by asking IsInterstitialReady or
    // IsRewardedAdReady.
    if (fills) return;
    auto& events = AdMediationService::Events();
    (kind == AdKind::Interstitial ? events.interstitialLoadFailed : events.rewardedLoadFailed)
        .Raise(unit, AdMediationService::ERROR_NO_FILL);
  });
}

bool IsReady(AdKind kind, const std::string& unit) {
  SharedState& s = Shared();
  std::lock_guard guard(s.mutex);
  return (kind == AdKind::Interstitial ? s.readyInterstitials : s.readyRewarded).count(unit) > 0;
}

void PostDisplayFailure(AdKind kind, const std::string& unit, int code) {
  TheWorker().Post(0.0f, [kind, unit, code] {
    auto& events = AdMediationService::Events();
    (kind == AdKind::Interstitial ? events.interstitialDisplayFailed : events.rewardedDisplayFailed)
        .Raise(unit, code);
  });
}

// Queued outcomes are used first, in the order they were added. With the queue empty, a random
// draw picks between failure and watched, so Closed comes only from the queue.
AdMediationService::Outcome NextOutcome() {
  MainState& m = Main();
  if (!m.outcomes.empty()) {
    const auto outcome = m.outcomes.front();
    m.outcomes.pop_front();
    return outcome;
  }
  return Random::Value() < RunConfig::GetFloatInRange("ads.fail_display", 0.0f, 0.0f, 1.0f)
             ? AdMediationService::Outcome::DisplayFailed
             : AdMediationService::Outcome::Watched;
}

void Show(AdKind kind, const std::string& unit) {
  // One ad shows at a time. This test comes before the ready set is touched, so the refused unit
  // stays ready for a later try.
  if (AdMediationService::IsAdShowing()) {
    PostDisplayFailure(kind, unit, AdMediationService::ERROR_DISPLAY_FAILED);
    return;
  }
  {
    SharedState& s = Shared();
    std::lock_guard guard(s.mutex);
    auto& ready = kind == AdKind::Interstitial ? s.readyInterstitials : s.readyRewarded;
    // Erasing both tests and consumes the unit: each load pays for one show, and a show that then
    // fails to display has used it up too.
    if (!ready.erase(unit)) {
      TheWorker().Post(0.0f, [kind, unit] {
        auto& events = AdMediationService::Events();
        (kind == AdKind::Interstitial ? events.interstitialDisplayFailed : events.rewardedDisplayFailed)
            .Raise(unit, AdMediationService::ERROR_NOT_READY);
      });
      return;
    }
  }
  // Taken only once the unit is known to be ready, so a refused show does not spend a queued
  // outcome.
  const auto outcome = NextOutcome();
  Scene* scene = Scene::Current();
  if (outcome == AdMediationService::Outcome::DisplayFailed || !scene) {
    PostDisplayFailure(kind, unit, AdMediationService::ERROR_DISPLAY_FAILED);
    return;
  }
  // Creation is deferred so that the title, duration and close callback are set before
  // FinishCreation.
  GameObject* object = scene->CreateObjectDeferred("(service) Simulated advertisement");
  auto* panel = object->AddComponent<SimulatedAdPanel>();
  panel->title = kind == AdKind::Rewarded ? "Rewarded advertisement" : "Advertisement";
  panel->secondsShown = AdMediationService::PLACEHOLDER_SECONDS;
  panel->onClosed = [kind, unit, outcome] { PlaceholderClosed(kind, unit, outcome); };
  // Keeps the panel through a scene change, so an ad on screen is not removed along with the
  // scene's objects.
  scene->DontDestroyOnLoad(object);
  scene->FinishCreation(object);
  // From here IsAdShowing sees the panel and further shows are refused.
  Main().panel = object->Handle();
  TheWorker().Post(0.0f, [kind, unit] {
    auto& events = AdMediationService::Events();
    (kind == AdKind::Interstitial ? events.interstitialRevenuePaid : events.rewardedRevenuePaid)
        .Raise(unit, InfoFor(unit));
  });
}

// Each job raises its notices and then posts the next one. A first delay of 0.5 gives refreshes at
// about 0.5, 30.5 and 60.5 seconds.
void RefreshBanner(const std::string& unit, float delay) {
  TheWorker().Post(delay, [unit] {
    {
      SharedState& s = Shared();
      std::lock_guard guard(s.mutex);
      if (!s.banners.count(unit)) return;
    }
    AdMediationService::Events().bannerLoaded.Raise(unit);
    AdMediationService::Events().bannerRevenuePaid.Raise(unit, InfoFor(unit));
    RefreshBanner(unit, BANNER_REFRESH_SECONDS);
  });
}

}  // namespace

AdMediationService::Notices& AdMediationService::Events() {
  return S().notices;
}

void AdMediationService::SetSdkKey(const std::string& key) {
  std::lock_guard guard(Shared().mutex);
  // Only whether a key was given is remembered, not the key; an empty one clears the flag.
  Shared().hasKey = !key.empty();
}

bool AdMediationService::HasSdkKey() {
  std::lock_guard guard(Shared().mutex);
  return Shared().hasKey;
}

void AdMediationService::SetHasUserConsent(bool consent) {
  std::lock_guard guard(Shared().mutex);
  Shared().consent = consent;
}

bool AdMediationService::HasUserConsent() {
  std::lock_guard guard(Shared().mutex);
  return Shared().consent;
}

void AdMediationService::SetIsAgeRestrictedUser(bool restricted) {
  std::lock_guard guard(Shared().mutex);
  Shared().ageRestricted = restricted;
}

bool AdMediationService::IsAgeRestrictedUser() {
  std::lock_guard guard(Shared().mutex);
  return Shared().ageRestricted;
}

void AdMediationService::InitializeSdk() {
  // Counted before the early return, so repeated calls show up in InitializeCalls although they
  // start nothing.
  ++Main().initializeCalls;
  {
    std::lock_guard guard(Shared().mutex);
    if (Shared().initialized || Shared().initializing) return;
    Shared().initializing = true;
  }
  // Read on the calling thread and copied into the job.
  const SdkConfiguration configuration{CountryCode()};
  TheWorker().Post(Delay(), [configuration] {
    {
      std::lock_guard guard(Shared().mutex);
      Shared().initializing = false;
      // Set before the notice is raised, so a listener that starts loading in response passes the
      // check in Load.
      Shared().initialized = true;
    }
    Events().sdkInitialized.Raise(configuration);
  });
}

bool AdMediationService::IsInitialized() {
  std::lock_guard guard(Shared().mutex);
  return Shared().initialized;
}

void AdMediationService::LoadInterstitial(const std::string& unit) {
  Load(AdKind::Interstitial, unit);
}

bool AdMediationService::IsInterstitialReady(const std::string& unit) {
  return IsReady(AdKind::Interstitial, unit);
}

void AdMediationService::ShowInterstitial(const std::string& unit) {
  Show(AdKind::Interstitial, unit);
}

void AdMediationService::LoadRewardedAd(const std::string& unit) {
  Load(AdKind::Rewarded, unit);
}

bool AdMediationService::IsRewardedAdReady(const std::string& unit) {
  return IsReady(AdKind::Rewarded, unit);
}

void AdMediationService::ShowRewardedAd(const std::string& unit) {
  Show(AdKind::Rewarded, unit);
}

void AdMediationService::CreateBanner(const std::string& unit, BannerPosition /*position*/) {
  {
    std::lock_guard guard(Shared().mutex);
    // A second create for the same unit stops here, which keeps a single refresh chain per unit.
    if (!Shared().banners.insert(unit).second) return;
  }
  ++Main().bannersCreated;
  // ShowBanner and HideBanner act only on the unit created last; calls naming another are ignored.
  Main().bannerUnit = unit;
  RefreshBanner(unit, Delay());
}

void AdMediationService::SetBannerBackgroundColor(const std::string& /*unit*/, Color color) {
  Main().banner.SetColor(color);
}

void AdMediationService::ShowBanner(const std::string& unit) {
  MainState& m = Main();
  // When the view does not show, the flag keeps its earlier value.
  if (unit != m.bannerUnit || !m.banner.Show()) return;
  m.bannerShowing = true;
}

void AdMediationService::HideBanner(const std::string& unit) {
  MainState& m = Main();
  if (unit != m.bannerUnit) return;
  m.banner.Hide();
  m.bannerShowing = false;
}

bool AdMediationService::IsBannerShowing() {
  return Main().bannerShowing;
}

void AdMediationService::QueueOutcome(Outcome outcome) {
  Main().outcomes.push_back(outcome);
}

bool AdMediationService::IsAdShowing() {
  GameObject* panel = Main().panel.Get();
  // A panel already being destroyed no longer counts, even while its reference still resolves.
  return panel && !panel->IsDestroying();
}

// Goes through the panel's own Close; with no panel present it does nothing.
void AdMediationService::CloseShownAd() {
  if (GameObject* panel = Main().panel.Get())
    if (auto* view = panel->GetComponent<SimulatedAdPanel>()) view->Close();
}

int AdMediationService::InitializeCalls() {
  return Main().initializeCalls;
}

int AdMediationService::BannersCreated() {
  return Main().bannersCreated;
}

void AdMediationService::WaitIdle() {
  TheWorker().WaitIdle(std::chrono::seconds(5));
}

void AdMediationService::Shutdown() {
  TheWorker().Stop();
}

}  // namespace engine
