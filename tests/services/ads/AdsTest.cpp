/*
 * Runs the advertising front and its AppLovin adapter against the simulated mediation service,
 * from initialisation through loading, showing and closing to the notices the game hears. The
 * service answers on its own thread, and its answers reach the game only when a frame runs, so the
 * tests alternate between waiting for the service and running frames. Results are read from the
 * game events, the log and the recorded analytics entries. Run settings must be in place before
 * StartAds, which makes the first load requests.
 */
#include <gtest/gtest.h>

#include <thread>

#include <nlohmann/json.hpp>

#include "core/GameActions.h"
#include "services/ads/AdsBuildSettings.h"
#include "services/ads/AppLovinAdsController.h"
#include "services/analytics/AnalyticsServices.h"
#include "services/consent/RODO.h"
#include "tests/services/ServicesTestSupport.h"

using engine::AdMediationService;
using namespace servicestest;

namespace {

class Ads : public ServicesFixture {
 protected:
  Ads() { engine::RunConfig::Set("ads.delay_s", "0"); }

  // Keeps the pointer from the first call, so neither this nor Adapter() may be used once a test
  // has destroyed the front.
  AdsController& Front() {
    if (!front) front = AdsController::Instance();
    return *front;
  }
  AppLovinAdsController& Adapter() { return *Front().Object().GetComponent<AppLovinAdsController>(); }
  // The boot's call, then the service's answers.
  void StartAds() {
    Adapter().Initialize();
    Settle(4);
  }
  // The product-analytics funnel as "event type placement result" lines.
  std::vector<std::string> Funnel() const {
    std::vector<std::string> lines;
    for (const auto& entry : AnalyticsRecorder::Entries()) {
      const auto& e = *entry.event;
      const std::string name = e.value("event", "");
      if (name.rfind("video_ads_", 0) != 0 || !e.contains("parameters")) continue;
      const auto& p = e["parameters"];
      // The prefix "video_ads_" is 10 characters long, so "video_ads_started" gives "started". A
      // missing parameter leaves an empty word and does not drop the line.
      lines.push_back(name.substr(10) + " " + p.value("ad_type", "") + " " + p.value("placement", "") + " " +
                      p.value("result", ""));
    }
    return lines;
  }
  int Count(const char* line) const {
    int n = 0;
    for (const auto& [level, text] : log.lines) n += text == line;
    return n;
  }

  AdsController* front = nullptr;
};

TEST_F(Ads, InitialisationPassesKeyAndConsentThenKeepsOneOfEachLoaded) {
  UserConsentManager::Instance().SetConsent();
  StartAds();
  EXPECT_TRUE(AdMediationService::HasSdkKey());
  EXPECT_TRUE(AdMediationService::HasUserConsent());
  EXPECT_FALSE(AdMediationService::IsAgeRestrictedUser());
  EXPECT_TRUE(Front().IsInitialized());
  EXPECT_TRUE(Adapter().AdsInitialized());
  EXPECT_TRUE(Front().InterstitialAdLoaded());
  EXPECT_TRUE(Front().RewardedAdLoaded());
  EXPECT_TRUE(UserPreferences::Instance()->playerData.RODOAccepted);
  EXPECT_EQ(AdMediationService::BannersCreated(), 1);
  // A second initialisation must not create a second banner.
  Adapter().InitializeAds();
  Settle();
  EXPECT_EQ(AdMediationService::BannersCreated(), 1);
  // The key and unit ids are never written to the log.
  for (const auto& [level, line] : log.lines) {
    EXPECT_EQ(line.find(AdsBuildSettings::SDK_KEY), std::string::npos) << line;
    EXPECT_EQ(line.find(AdsBuildSettings::INTERSTITIAL_UNIT_ID), std::string::npos) << line;
  }
}

TEST_F(Ads, AnAlreadyStartedServiceWaitsForThePrivacyAgreement) {
  // Starts the service behind the adapter's back, so that Initialize finds it running. The adapter
  // then holds its ads back until the agreement is raised, and the count of initialise calls stays
  // at 1.
  AdMediationService::InitializeSdk();
  Settle();
  ASSERT_TRUE(AdMediationService::IsInitialized());
  Adapter().Initialize();
  Settle();
  EXPECT_FALSE(Adapter().AdsInitialized());
  EXPECT_EQ(AdMediationService::InitializeCalls(), 1);
  RODO::OnRodoAccepted.Invoke();
  Settle();
  EXPECT_TRUE(Adapter().AdsInitialized());
  EXPECT_TRUE(Front().InterstitialAdLoaded());
}

TEST_F(Ads, AnInterstitialThatFailsToShowStillEndsWithTheClosedNotice) {
  StartAds();
  int closed = 0;
  AdsController::OnInterstitialAdClosed.Add(Observable::Callback<>::Of(this, 1, [&closed] { ++closed; }));
  AdMediationService::QueueOutcome(AdMediationService::Outcome::DisplayFailed);
  Front().ShowInterstitialAd();
  // One round is enough to bring the failure to the game but not to load a replacement, which is
  // why the slot is still empty below. The next two rounds fill it.
  Settle(1);
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(Count("Interstitial Ad failed to display, error code: -23"), 1);
  EXPECT_FALSE(Front().InterstitialAdLoaded());
  Settle(2);
  EXPECT_TRUE(Front().InterstitialAdLoaded()) << "a new one is asked for on the next frame";
  // The funnel has a "started" line because the show was attempted, but no "watch" line because
  // nothing appeared.
  EXPECT_EQ(Funnel(), (std::vector<std::string>{"available interstitial level_finish success",
                                                "started interstitial level_finish start"}));
}

TEST_F(Ads, AShownInterstitialClosesOnAClickAndIsReplaced) {
  StartAds();
  int closed = 0, restarts = 0;
  AdsController::OnInterstitialAdClosed.Add(Observable::Callback<>::Of(this, 1, [&closed] { ++closed; }));
  GameActions::sendRestartEvent.Add(Observable::Callback<bool>::Of(this, 2, [&restarts](bool value) {
    EXPECT_FALSE(value);
    ++restarts;
  }));
  Front().ShowInterstitialAd();
  Frames(1);
  ASSERT_TRUE(AdMediationService::IsAdShowing());
  EXPECT_EQ(restarts, 1);
  // The middle of the 1080x1920 screen, which the placeholder covers. The tap counts as a click,
  // hence "clicked" in the funnel.
  TapCanvas({540.0f, 960.0f});
  Settle();
  EXPECT_FALSE(AdMediationService::IsAdShowing());
  EXPECT_EQ(closed, 1);
  EXPECT_TRUE(Front().InterstitialAdLoaded());
  EXPECT_EQ(Funnel().back(), "watch interstitial level_finish clicked");
}

TEST_F(Ads, ThePlaceholderClosesByItselfAfterAFewSeconds) {
  StartAds();
  Front().ShowInterstitialAd();
  Frames(1);
  ASSERT_TRUE(AdMediationService::IsAdShowing());
  // Turns the placeholder's lifetime into frames at 60 a second, with two more as a margin for the
  // close to take effect.
  Frames(static_cast<int>(AdMediationService::PLACEHOLDER_SECONDS * 60) + 2);
  EXPECT_FALSE(AdMediationService::IsAdShowing());
}

TEST_F(Ads, NoInterstitialLoadedStillSendsTheRestartNoticeAndReports) {
  engine::RunConfig::Set("ads.fill", "0");
  StartAds();
  int restarts = 0;
  GameActions::sendRestartEvent.Add(
      Observable::Callback<bool>::Of(this, 2, [&restarts](bool) { ++restarts; }));
  Front().ShowInterstitialAd();
  // Checked with no frame in between: without a loaded ad the restart notice is raised inside the
  // show call itself.
  EXPECT_EQ(restarts, 1);
  EXPECT_EQ(Funnel().back(), "available interstitial level_finish not_avaible");
  EXPECT_GE(Count("Interstitial Ad failed to load, error code: 204"), 1);
}

TEST_F(Ads, RewardsAreReportedUnderTheLatestAllowedContext) {
  StartAds();
  int rewards = 0;
  AdsController::OnRewardedAdWatched.Add(Observable::Callback<>::Of(this, 1, [&rewards] { ++rewards; }));
  Front().ShowRewardedAd("skip_level");
  Frames(1);
  ASSERT_TRUE(AdMediationService::IsAdShowing());
  // With advertising off the second request is refused and must not replace the stored context, or
  // the reward of the ad still on screen would be reported under "chest_open".
  Globals::Instance()->AllowAds(false);
  Front().ShowRewardedAd("chest_open");
  EXPECT_EQ(Front().lastRewardedAdContext, "skip_level");
  AdMediationService::CloseShownAd();
  Settle();
  EXPECT_EQ(rewards, 1);
  EXPECT_EQ(Funnel(), (std::vector<std::string>{"available rewarded skip_level success",
                                                "started rewarded skip_level start",
                                                "watch rewarded skip_level clicked"}));
  EXPECT_TRUE(Front().RewardedAdLoaded());
}

TEST_F(Ads, ARewardedAdClosedEarlyGivesNoReward) {
  StartAds();
  int rewards = 0;
  AdsController::OnRewardedAdWatched.Add(Observable::Callback<>::Of(this, 1, [&rewards] { ++rewards; }));
  // The ad is closed by the same call as in the test above; only this queued outcome withholds the
  // reward.
  AdMediationService::QueueOutcome(AdMediationService::Outcome::Closed);
  Front().ShowRewardedAd("get_double_reward");
  Frames(1);
  AdMediationService::CloseShownAd();
  Settle();
  EXPECT_EQ(rewards, 0);
  EXPECT_TRUE(Front().RewardedAdLoaded());
}

TEST_F(Ads, NoticesFromTheServiceThreadReachListenersOnTheMainThread) {
  const auto mainThread = std::this_thread::get_id();
  std::thread::id serviceThread, listenerThread;
  // Subscribes to the service's own event, so this callback runs on the thread that raises it,
  // while the game event below is heard after the hand-over.
  AdMediationService::Events().interstitialDisplayFailed.Add(
      [&serviceThread](const std::string&, int) { serviceThread = std::this_thread::get_id(); });
  StartAds();
  AdsController::OnInterstitialAdClosed.Add(Observable::Callback<>::Of(
      this, 1, [&listenerThread] { listenerThread = std::this_thread::get_id(); }));
  AdMediationService::QueueOutcome(AdMediationService::Outcome::DisplayFailed);
  Front().ShowInterstitialAd();
  // Once the service is idle its callback has finished, so serviceThread can be read here and the
  // notice is waiting for the next frame.
  AdMediationService::WaitIdle();
  EXPECT_NE(serviceThread, mainThread);
  // A default-constructed id stands for no thread, meaning the listener has not run yet.
  EXPECT_EQ(listenerThread, std::thread::id()) << "nothing reaches the game before the frame hands it over";
  Frames(1);
  EXPECT_EQ(listenerThread, mainThread);
}

TEST_F(Ads, BannerShowsOnceAndItsReloadsRelayOnTheNextFrameOnly) {
  StartAds();
  int reloads = 0;
  AdsController::OnBannerReloaded.Add(Observable::Callback<>::Of(this, 1, [&reloads] { ++reloads; }));
  Front().ShowBannerAd();
  Front().ShowBannerAd();
  EXPECT_TRUE(AdMediationService::IsBannerShowing());
  const std::string unit(AdsBuildSettings::BANNER_UNIT_ID);
  // Joins the thread before returning, so the notices have been raised by the time the caller
  // checks that none has been relayed.
  auto reloadFromTheServiceThread = [&unit](int times) {
    std::thread([&unit, times] {
      for (int i = 0; i < times; ++i) AdMediationService::Events().bannerLoaded.Raise(unit);
    }).join();
  };
  reloadFromTheServiceThread(2);
  EXPECT_EQ(reloads, 0);
  Frames(1);
  // Two reloads between frames are both relayed, not merged into one, and the following frame does
  // not repeat them.
  EXPECT_EQ(reloads, 2);
  Frames(1);
  EXPECT_EQ(reloads, 2);
  Front().DissmisBannerAd();
  EXPECT_FALSE(AdMediationService::IsBannerShowing());
  reloadFromTheServiceThread(1);
  Frames(1);
  EXPECT_EQ(reloads, 2) << "a hidden banner's reloads are not announced";
  // Switching advertising off still hides the banner.
  Front().ShowBannerAd();
  Globals::Instance();
  // The hook is wired by hand here, and the banner has to be gone as soon as AllowAds returns,
  // without a frame.
  Globals::services->dismissBannerAd = [this] { Front().DissmisBannerAd(); };
  Globals::Instance()->AllowAds(false);
  EXPECT_FALSE(AdMediationService::IsBannerShowing());
}

TEST_F(Ads, AFrontDestroyedAloneIsNeverCalledByItsAdapter) {
  StartAds();
  Front().ShowBannerAd();
  // Taken while the front still exists, because Adapter() looks the adapter up through it.
  AppLovinAdsController& adapter = Adapter();
  int heard = 0;
  const auto hear = Observable::Callback<>::Of(this, 1, [&heard] { ++heard; });
  // One shared counter listens to all five game events, so a notice relayed by any of them makes
  // the final check fail.
  for (auto* event : {&AdsController::OnRewardedAdWatched, &AdsController::OnRewardedAdClosed,
                      &AdsController::OnRewardedAdStarted, &AdsController::OnInterstitialAdClosed,
                      &AdsController::OnBannerReloaded})
    event->Add(hear);
  // Destroys the front component alone; its object and the adapter on it live on.
  world.scene.Destroy(front);
  Frames(1);
  ASSERT_EQ(adapter.Object().GetComponent<AdsController>(), nullptr);

  // Raises the notices from another thread, as the service does, so they go through the adapter's
  // hand-over to the main thread during Settle.
  std::thread([] {
    auto& events = AdMediationService::Events();
    const std::string interstitial(AdsBuildSettings::INTERSTITIAL_UNIT_ID);
    const std::string rewarded(AdsBuildSettings::REWARDED_UNIT_ID);
    events.interstitialHidden.Raise(interstitial);
    events.interstitialDisplayFailed.Raise(interstitial, AdMediationService::ERROR_DISPLAY_FAILED);
    events.rewardedReceivedReward.Raise(rewarded, {"coins", 1});
    events.bannerLoaded.Raise(std::string(AdsBuildSettings::BANNER_UNIT_ID));
  }).join();
  Settle();
  adapter.OnRewardedAdStarted().Rise();
  adapter.OnRewardedAdClosed().Rise();
  EXPECT_EQ(heard, 0);
  // The adapter's own events must have no listeners left, which shows that the front took its
  // subscriptions with it.
  EXPECT_EQ(adapter.OnInterstitialAdClosed().Count() + adapter.OnRewarededAdWatched().Count() +
                adapter.OnBannerReloaded().Count() + adapter.OnRewardedAdStarted().Count() +
                adapter.OnRewardedAdClosed().Count(),
            0u);
}

TEST_F(Ads, SimulatedNetworkSettingsOutOfRangeAreReportedAndTheDefaultsUsed) {
  // A huge number, a negative one and a non-number: each must be named in the log and replaced by
  // its default, with which an ad still loads and shows. The first also overrides the zero delay
  // set by the fixture.
  engine::RunConfig::Set("ads.delay_s", "1e10");
  engine::RunConfig::Set("ads.fill", "-2");
  engine::RunConfig::Set("ads.fail_display", "nan");
  StartAds();
  EXPECT_TRUE(Front().InterstitialAdLoaded());
  Front().ShowInterstitialAd();
  Frames(1);
  EXPECT_TRUE(AdMediationService::IsAdShowing());
  for (const char* key : {"ads.delay_s", "ads.fill", "ads.fail_display"})
    EXPECT_TRUE(log.Mentions(std::string("Run setting ") + key + "=")) << key;
}

TEST_F(Ads, ShowRequestsWhileAdvertisingIsOffDoNothing) {
  StartAds();
  Globals::Instance()->AllowAds(false);
  Front().ShowInterstitialAd();
  Front().ShowRewardedAd("extra_money");
  Front().ShowBannerAd();
  Frames(1);
  EXPECT_FALSE(AdMediationService::IsAdShowing());
  EXPECT_FALSE(AdMediationService::IsBannerShowing());
  // A refused request leaves no trace: neither a context nor a funnel line.
  EXPECT_TRUE(Front().lastRewardedAdContext.empty());
  EXPECT_TRUE(Funnel().empty());
}

}  // namespace
