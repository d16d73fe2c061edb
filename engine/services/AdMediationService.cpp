#include "engine/services/AdMediationService.h"

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

#include "engine/EngineContext.h"
#include "engine/platform/Device.h"
#include "engine/platform/Random.h"
#include "engine/platform/RunConfig.h"
#include "engine/platform/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/SimplePanel.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int PLACEHOLDER_SORTING_ORDER = 32000;
constexpr int BANNER_SORTING_ORDER = 31000;
constexpr float BANNER_REFRESH_SECONDS = 30.0f;
constexpr double SIMULATED_REVENUE = 0.0125;

// Timed jobs on one thread of the service's own.
class Worker {
 public:
  ~Worker() { Stop(); }

  void Post(float delaySeconds, std::function<void()> job) {
    std::lock_guard guard(mutex_);
    if (!thread_.joinable()) thread_ = std::thread([this] { Run(); });
    const auto delay = std::chrono::duration<float>(delaySeconds > 0.0f ? delaySeconds : 0.0f);
    jobs_.push_back({Clock::now() + std::chrono::duration_cast<Clock::duration>(delay), std::move(job)});
    wake_.notify_all();
  }

  // Jobs due later than `horizon` from now (the banner's refresh) are not waited for.
  void WaitIdle(std::chrono::seconds horizon) {
    std::unique_lock lock(mutex_);
    const auto limit = Clock::now() + horizon;
    idle_.wait(lock, [this, limit] {
      if (active_ > 0) return false;
      for (const Job& job : jobs_)
        if (job.due <= limit) return false;
      return true;
    });
  }

  void Stop() {
    {
      std::lock_guard guard(mutex_);
      stopping_ = true;
      jobs_.clear();
      wake_.notify_all();
    }
    if (thread_.joinable()) thread_.join();
    std::lock_guard guard(mutex_);
    stopping_ = false;
    thread_ = std::thread();
    idle_.notify_all();
  }

 private:
  struct Job {
    Clock::time_point due;
    std::function<void()> work;
  };

  void Run() {
    std::unique_lock lock(mutex_);
    while (!stopping_) {
      if (jobs_.empty()) {
        wake_.wait(lock);
        continue;
      }
      auto next = jobs_.begin();
      for (auto it = jobs_.begin(); it != jobs_.end(); ++it)
        if (it->due < next->due) next = it;
      if (next->due > Clock::now()) {
        // A copy: the list may grow while the lock is let go.
        const Clock::time_point due = next->due;
        wake_.wait_until(lock, due);
        continue;
      }
      std::function<void()> work = std::move(next->work);
      jobs_.erase(next);
      ++active_;
      lock.unlock();
      work();
      lock.lock();
      --active_;
      idle_.notify_all();
    }
  }

  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable idle_;
  std::vector<Job> jobs_;
  int active_ = 0;
  bool stopping_ = false;
  std::thread thread_;
};

enum class AdKind { Interstitial, Rewarded };

// What the worker and the main thread share.
struct SharedState {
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
  ObjectRef panel;
  ObjectRef bannerView;
  std::string bannerUnit;
  Color bannerColor = Color::Black();
  bool bannerShowing = false;
  int initializeCalls = 0;
  int bannersCreated = 0;
};

// The worker is last, so it stops before the state its jobs use ends.
struct ServiceState {
  SharedState shared;
  MainState main;
  AdMediationService::Notices notices;
  Worker worker;
};

ServiceState& S() {
  return EngineContext::Current().Table<ServiceState>();
}
Worker& TheWorker() {
  return S().worker;
}
SharedState& Shared() {
  return S().shared;
}
MainState& Main() {
  return S().main;
}

float Delay() {
  return RunConfig::GetFloat("ads.delay_s", 0.5f);
}

// The configuration's country is the device's region, as the real service reports it from its side.
std::string CountryCode() {
  const std::string language = Device::Language();
  const auto dash = language.find('-');
  return dash == std::string::npos ? "US" : language.substr(dash + 1);
}

AdInfo InfoFor(const std::string& unit) {
  return {unit, AdMediationService::NETWORK_NAME, SIMULATED_REVENUE, ""};
}

void PlaceholderClosed(AdKind kind, const std::string& unit, AdMediationService::Outcome outcome);

// The full-screen stand-in for an advertisement.
class SimulatedAdPanel : public Component {
 public:
  AdKind kind = AdKind::Interstitial;
  std::string unit;
  AdMediationService::Outcome outcome = AdMediationService::Outcome::Watched;

  void OnCreate() override {
    shownAt_ = Time::UnscaledNow();
    SimplePanel::MakeRootCanvas(Object(), PLACEHOLDER_SORTING_ORDER);
    Image* cover = SimplePanel::AddImage(Object(), "Cover", {0, 0}, {1, 1}, {0.08f, 0.09f, 0.12f, 1.0f});
    cover->Object().AddComponent<Button>()->onClick.Connect(this, [this] { Close(); });
    const char* title = kind == AdKind::Rewarded ? "Rewarded advertisement" : "Advertisement";
    SimplePanel::AddText(cover->Object(), "Title", {0.1f, 0.55f}, {0.9f, 0.7f}, title, 80);
    SimplePanel::AddText(cover->Object(), "Hint", {0.1f, 0.35f}, {0.9f, 0.5f}, "(simulated)\nTap to close",
                         48, {0.8f, 0.8f, 0.85f, 1.0f});
  }

  void Tick() override {
    if (Time::UnscaledNow() - shownAt_ >= AdMediationService::PLACEHOLDER_SECONDS) Close();
  }

  void Close() {
    if (closed_) return;
    closed_ = true;
    GetScene().Destroy(&Object());
    PlaceholderClosed(kind, unit, outcome);
  }

 private:
  double shownAt_ = 0.0;
  bool closed_ = false;
};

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
  const bool fills = Random::Value() < RunConfig::GetFloat("ads.fill", 1.0f);
  {
    std::lock_guard guard(s.mutex);
    auto& ready = kind == AdKind::Interstitial ? s.readyInterstitials : s.readyRewarded;
    auto& loading = kind == AdKind::Interstitial ? s.loadingInterstitials : s.loadingRewarded;
    if (ready.count(unit) || loading.count(unit)) return;
    if (!s.initialized) {
      TheWorker().Post(0.0f, [kind, unit] {
        auto& events = AdMediationService::Events();
        (kind == AdKind::Interstitial ? events.interstitialLoadFailed : events.rewardedLoadFailed)
            .Raise(unit, AdMediationService::ERROR_NOT_INITIALIZED);
      });
      return;
    }
    loading.insert(unit);
  }
  TheWorker().Post(Delay(), [kind, unit, fills] {
    SharedState& shared = Shared();
    {
      std::lock_guard guard(shared.mutex);
      auto& ready = kind == AdKind::Interstitial ? shared.readyInterstitials : shared.readyRewarded;
      auto& loading = kind == AdKind::Interstitial ? shared.loadingInterstitials : shared.loadingRewarded;
      loading.erase(unit);
      if (fills) ready.insert(unit);
    }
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

AdMediationService::Outcome NextOutcome() {
  MainState& m = Main();
  if (!m.outcomes.empty()) {
    const auto outcome = m.outcomes.front();
    m.outcomes.pop_front();
    return outcome;
  }
  return Random::Value() < RunConfig::GetFloat("ads.fail_display", 0.0f)
             ? AdMediationService::Outcome::DisplayFailed
             : AdMediationService::Outcome::Watched;
}

void Show(AdKind kind, const std::string& unit) {
  if (AdMediationService::IsAdShowing()) {
    PostDisplayFailure(kind, unit, AdMediationService::ERROR_DISPLAY_FAILED);
    return;
  }
  {
    SharedState& s = Shared();
    std::lock_guard guard(s.mutex);
    auto& ready = kind == AdKind::Interstitial ? s.readyInterstitials : s.readyRewarded;
    if (!ready.erase(unit)) {
      TheWorker().Post(0.0f, [kind, unit] {
        auto& events = AdMediationService::Events();
        (kind == AdKind::Interstitial ? events.interstitialDisplayFailed : events.rewardedDisplayFailed)
            .Raise(unit, AdMediationService::ERROR_NOT_READY);
      });
      return;
    }
  }
  const auto outcome = NextOutcome();
  Scene* scene = Scene::Current();
  if (outcome == AdMediationService::Outcome::DisplayFailed || !scene) {
    PostDisplayFailure(kind, unit, AdMediationService::ERROR_DISPLAY_FAILED);
    return;
  }
  GameObject* object = scene->CreateObjectDeferred("(service) Simulated advertisement");
  auto* panel = object->AddComponent<SimulatedAdPanel>();
  panel->kind = kind;
  panel->unit = unit;
  panel->outcome = outcome;
  scene->DontDestroyOnLoad(object);
  scene->FinishCreation(object);
  Main().panel = object->Handle();
  TheWorker().Post(0.0f, [kind, unit] {
    auto& events = AdMediationService::Events();
    (kind == AdKind::Interstitial ? events.interstitialRevenuePaid : events.rewardedRevenuePaid)
        .Raise(unit, InfoFor(unit));
  });
}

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

GameObject* MakeBannerView() {
  Scene* scene = Scene::Current();
  if (!scene) return nullptr;
  GameObject* object = scene->CreateObject("(service) Simulated banner");
  scene->DontDestroyOnLoad(object);
  SimplePanel::MakeRootCanvas(*object, BANNER_SORTING_ORDER);
  // The banner's height on a phone: 50 points of a 320-point-wide screen.
  Image* strip = SimplePanel::AddImage(*object, "Strip", {0.0f, 0.0f}, {1.0f, 0.088f}, Main().bannerColor);
  strip->raycastTarget = false;
  SimplePanel::AddText(strip->Object(), "Label", {0, 0}, {1, 1}, "Banner advertisement (simulated)", 40,
                       {0.85f, 0.85f, 0.85f, 1.0f});
  return object;
}

}  // namespace

AdMediationService::Notices& AdMediationService::Events() {
  return S().notices;
}

void AdMediationService::SetSdkKey(const std::string& key) {
  std::lock_guard guard(Shared().mutex);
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
  ++Main().initializeCalls;
  {
    std::lock_guard guard(Shared().mutex);
    if (Shared().initialized || Shared().initializing) return;
    Shared().initializing = true;
  }
  const SdkConfiguration configuration{CountryCode()};
  TheWorker().Post(Delay(), [configuration] {
    {
      std::lock_guard guard(Shared().mutex);
      Shared().initializing = false;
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
    if (!Shared().banners.insert(unit).second) return;
  }
  ++Main().bannersCreated;
  Main().bannerUnit = unit;
  RefreshBanner(unit, Delay());
}

void AdMediationService::SetBannerBackgroundColor(const std::string& /*unit*/, Color color) {
  Main().bannerColor = color;
  if (GameObject* view = Main().bannerView.Get())
    if (auto* strip = view->FindChild("Strip"))
      if (auto* image = strip->GetComponent<Image>()) image->color = color;
}

void AdMediationService::ShowBanner(const std::string& unit) {
  MainState& m = Main();
  if (unit != m.bannerUnit) return;
  GameObject* view = m.bannerView.Get();
  if (!view) {
    view = MakeBannerView();
    if (!view) return;
    m.bannerView = view->Handle();
  }
  view->SetActive(true);
  m.bannerShowing = true;
}

void AdMediationService::HideBanner(const std::string& unit) {
  MainState& m = Main();
  if (unit != m.bannerUnit) return;
  if (GameObject* view = m.bannerView.Get()) view->SetActive(false);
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
  return panel && !panel->IsDestroying();
}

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
