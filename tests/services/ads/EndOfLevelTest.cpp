/*
 * Tests what may happen when a level ends: the rate prompt, the interstitial after a level and the
 * advertisement at a restart. GameEndPermissions decides from counters in the player record and
 * thresholds in Globals, so the tests set those directly and then ask. What must survive a restart
 * is checked by reading the saved file back, not the record in memory. The prompt is opened for
 * real, run through its fades frame by frame, and judged by its analytics reports.
 */
#include <gtest/gtest.h>

#include <limits>

#include <nlohmann/json.hpp>

#include "core/CoreRegistration.h"
#include "core/GameActions.h"
#include "core/save/DES.h"
#include "engine/Engine.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "services/ads/AppLovinAdsController.h"
#include "services/ads/GameEndPermissions.h"
#include "services/ads/RateAppPanelController.h"
#include "services/analytics/AnalyticsServices.h"
#include "tests/services/ServicesTestSupport.h"

using engine::AdMediationService;
using namespace servicestest;

namespace {

class EndOfLevel : public ServicesFixture {
 protected:
  EndOfLevel() {
    engine::RunConfig::Set("ads.delay_s", "0");
    engine::RegisterEngineComponents(engine::ComponentRegistry::Instance());
    RegisterCoreComponents(engine::ComponentRegistry::Instance());
    RegisterAdsComponents(engine::ComponentRegistry::Instance());
    engine::InstallDataLayer();
  }

  PlayerData& Record() { return UserPreferences::Instance()->playerData; }
  Globals& Settings() { return *Globals::Instance(); }
  void StartAds() {
    AdsController::Instance()->Object().GetComponent<AppLovinAdsController>()->Initialize();
    Settle(4);
  }
  // Reads, decrypts and parses the file on disk, so a value found here has really been saved. If a
  // step fails, the result falls back to a fresh PlayerData, whose defaults then fail the caller's
  // comparison.
  PlayerData StoredRecord() {
    auto text = engine::DataFolder::ReadFile("userPreferences.dat");
    EXPECT_TRUE(text.has_value());
    auto json = DES::DecryptFromBase64(text.value_or(""), UserPreferences::DESKey);
    return UserPreferences::FromJson(json.value_or("")).value_or(PlayerData{});
  }
  // Looked up anew on every call because the prompt removes itself after its fade; null means that
  // none is open.
  RateAppPanelController* Prompt() { return GetPrompt(world.scene); }
  static RateAppPanelController* GetPrompt(engine::Scene& scene) {
    return scene.FindObjectOfType<RateAppPanelController>();
  }
  // The rate results reported to product analytics, as "reason result".
  std::vector<std::string> RateReports() const {
    std::vector<std::string> out;
    for (const auto& entry : AnalyticsRecorder::Entries()) {
      const auto& e = *entry.event;
      if (e.value("event", "") != "rate_us") continue;
      const auto& p = e["parameters"];
      out.push_back(p.value("show_reason", "") + " " + std::to_string(p.value("rate_result", 0)));
    }
    return out;
  }
  // Raises the click directly, without pointer input or hit testing, and needs an open prompt. The
  // assertion inside ends only this helper, not the test that called it.
  void PressInPrompt(const char* path) {
    engine::GameObject* button = Prompt()->Object().FindChild(path);
    ASSERT_NE(button, nullptr) << path;
    button->GetComponent<engine::Button>()->onClick.Raise();
  }
};

// Counter and threshold cases of the rate prompt with the default thresholds (5, every 7, limit 4).
TEST_F(EndOfLevel, TheRatePromptOpensAtTheFifthWinThenEverySeventh) {
  struct Case {
    int levelsCompleted;
    int shown;
    bool rated;
    bool opens;
  };
  // The prompt opens when the wins past the fifth are a multiple of 7: 12 - 5 = 7 and 26 - 5 = 21
  // do, 11 - 5 = 6 does not. Four earlier showings still allow it and five do not, and a rated
  // game never sees it again.
  const Case cases[] = {
      {0, 0, false, false},  {4, 0, false, false}, {5, 0, false, true},  {6, 0, false, false},
      {11, 0, false, false}, {12, 0, false, true}, {19, 0, false, true}, {26, 3, false, true},
      {5, 4, false, true},   {5, 5, false, false}, {5, 0, true, false},  {12, 0, true, false},
  };
  for (const Case& c : cases) {
    Record().levelsCompleted = c.levelsCompleted;
    Record().rateAppsShowed = c.shown;
    Record().gameRated = c.rated;
    EXPECT_EQ(GameEndPermissions::CanRateAppBeShow(), c.opens)
        << "levels " << c.levelsCompleted << " shown " << c.shown << " rated " << c.rated;
  }
}

TEST_F(EndOfLevel, AZeroFrequencyInTheSettingsNeverOpensThePromptAndLogsAnError) {
  // Five wins would open the prompt with the default frequency, so the refusal comes from the zero
  // alone.
  Record().levelsCompleted = 5;
  Settings().rateAppPanelShowFrequency = 0;
  EXPECT_FALSE(GameEndPermissions::RequestRateAppPanel());
  EXPECT_EQ(Prompt(), nullptr);
  EXPECT_GE(log.Errors(), 1);
  // Ten finished games are past the third-game threshold, which again leaves the zero frequency as
  // the only reason to refuse.
  Record().completedGamesNumber = 10;
  Settings().restartAdsFrequency = 0;
  EXPECT_FALSE(GameEndPermissions::CanRestartAdBeShow());
}

// Every request shows one while one is loaded, from the first level on; the ask is counted.
TEST_F(EndOfLevel, EveryRequestWithALoadedInterstitialShowsOne) {
  StartAds();
  ASSERT_TRUE(AdsController::Instance()->InterstitialAdLoaded());
  for (bool won : {true, false}) {
    const int before = Record().displayedInterstitialAdsNumber;
    EXPECT_TRUE(GameEndPermissions::RequestAd(won));
    Frames(1);
    EXPECT_TRUE(AdMediationService::IsAdShowing());
    EXPECT_EQ(Record().displayedInterstitialAdsNumber, before + 1);
    // Closing the ad and settling loads its replacement, which the second pass needs.
    AdMediationService::CloseShownAd();
    Settle();
  }
}

// Nothing to show, bought off, or advertising switched off: false at once, nothing counted, so the
// panels go on without waiting for a notice that would never come.
TEST_F(EndOfLevel, NoInterstitialIsAskedForWhenNoneCanShow) {
  struct Case {
    const char* name;
    const char* fill;
    bool boughtOff;
    bool adsAllowed;
  };
  // The case without a loaded ad goes first: nothing in this loop uses up an ad, so one loaded in
  // an earlier pass would still be there.
  for (const Case& c : {Case{"none loaded", "0", false, true}, Case{"bought off", "1", true, true},
                        Case{"advertising off", "1", false, false}}) {
    engine::RunConfig::Set("ads.fill", c.fill);
    StartAds();
    Record().adsDisabled_IAP = c.boughtOff;
    Globals::Instance()->AllowAds(c.adsAllowed);
    EXPECT_FALSE(GameEndPermissions::RequestAd(true)) << c.name;
    // Permission and availability are separate answers. With nothing loaded an ad is still
    // permitted, so this is true for that case only, while RequestAd refuses all three.
    EXPECT_EQ(GameEndPermissions::CanAdBeShow(true), c.fill[0] == '0') << c.name;
    EXPECT_EQ(Record().displayedInterstitialAdsNumber, 0) << c.name;
    Frames(1);
    EXPECT_FALSE(AdMediationService::IsAdShowing()) << c.name;
    Record().adsDisabled_IAP = false;
    Globals::Instance()->AllowAds(true);
  }
}

TEST_F(EndOfLevel, LevelStartsAndFinishedGamesAreSavedAtOnce) {
  GameEndPermissions::IncreaseLevelsCounter();
  GameEndPermissions::IncreaseLevelsCounter();
  GameEndPermissions::IncreaseCompletedGames();
  const PlayerData stored = StoredRecord();
  EXPECT_EQ(stored.levelsCounter, 2);
  EXPECT_EQ(stored.completedGamesNumber, 1);
  // One more step from the largest int would overflow, so the counter has to stay where it is.
  Record().levelsCounter = std::numeric_limits<int>::max();
  GameEndPermissions::IncreaseLevelsCounter();
  EXPECT_EQ(Record().levelsCounter, std::numeric_limits<int>::max()) << "counters saturate";
}

// The restart advertisement: from the third finished game, at every restart with frequency 1.
TEST_F(EndOfLevel, TheRestartAdvertisementCountsThenShowsFromTheThirdGame) {
  StartAds();
  // Each call counts a restart and a finished game itself. The first two only count; the third
  // reaches three games and shows the ad.
  GameEndPermissions::ShowRestartAd();
  GameEndPermissions::ShowRestartAd();
  EXPECT_EQ(Record().displayedInterstitialAdsNumber, 0);
  EXPECT_EQ(StoredRecord().gameRestarts, 2);
  GameEndPermissions::ShowRestartAd();
  EXPECT_EQ(Record().completedGamesNumber, 3);
  EXPECT_EQ(Record().displayedInterstitialAdsNumber, 1);
  Settings().restartAdsFrequency = 2;
  // Three restarts leave a remainder of 1 when divided by 2, so this restart is not due.
  EXPECT_FALSE(GameEndPermissions::CanRestartAdBeShow()) << "3 restarts, every second one";
  Record().adsDisabled_IAP = true;
  // Frequency 1 makes every restart due again, so only the purchase can be the reason for
  // refusing.
  Settings().restartAdsFrequency = 1;
  EXPECT_FALSE(GameEndPermissions::CanRestartAdBeShow());
}

// Three openings, each cancelled: counted and saved, never rated, the first report a new player's.
TEST_F(EndOfLevel, ThreeCancelledPromptsAreCountedAndReportedAsReShows) {
  int created = 0;
  GameActions::RateAppPanelCreated.Add(Observable::Callback<>::Of(this, 1, [&created] { ++created; }));
  for (int i = 0; i < 3; ++i) {
    // Opens the prompt without asking the thresholds; the record has no wins here.
    GameEndPermissions::ShowRateAppPanel();
    ASSERT_NE(Prompt(), nullptr);
    EXPECT_EQ(Prompt()->RateAppLabel->GetText(), "Enjoying the game?\nRate us!");
    Frames(30);
    PressInPrompt("Card/CancelButton");
    Frames(20);
    EXPECT_EQ(Prompt(), nullptr) << "gone after its fade";
  }
  EXPECT_EQ(created, 3);
  EXPECT_EQ(StoredRecord().rateAppsShowed, 3);
  EXPECT_FALSE(Record().gameRated);
  EXPECT_EQ(RateReports(), (std::vector<std::string>{"new_player 1", "re-show 1", "re-show 1"}));
  EXPECT_TRUE(engine::Device::RecordedUrls().empty());
}

// Rating opens the store page and saves the answer before the prompt fades; a second press during the
// fade counts for nothing.
TEST_F(EndOfLevel, RatingOpensTheStorePageAndSavesBeforeTheFade) {
  // The fixture makes the device record addresses, so the press can be checked without leaving the
  // test.
  Settings().rateAppLink_Android = "https://store.example/app";
  Record().levelsCompleted = 5;
  ASSERT_TRUE(GameEndPermissions::RequestRateAppPanel());
  Frames(20);
  PressInPrompt("Card/RateButton");
  // Read with no frame since the press, so the save cannot have waited for the fade.
  EXPECT_TRUE(StoredRecord().gameRated);
  ASSERT_NE(Prompt(), nullptr);
  // The prompt is still present while it fades, so this press does reach the button; the single
  // address and single report below show that it was ignored.
  PressInPrompt("Card/RateButton");
  EXPECT_EQ(engine::Device::RecordedUrls(), std::vector<std::string>{"https://store.example/app"});
  EXPECT_EQ(RateReports(), std::vector<std::string>{"new_player 5"});
  EXPECT_FALSE(GameEndPermissions::CanRateAppBeShow());
  Frames(15);
  EXPECT_EQ(Prompt(), nullptr);
}

// The fades run in real time: a paused game still sees the prompt come and go.
TEST_F(EndOfLevel, ThePromptFadesInAndOutWithTheGamePaused) {
  engine::Time::SetTimeScale(0.0f);
  GameEndPermissions::ShowRateAppPanel();
  ASSERT_NE(Prompt(), nullptr);
  engine::CanvasGroup* group = Prompt()->alphaContent.Get();
  ASSERT_NE(group, nullptr);
  EXPECT_EQ(group->alpha, 0.0f);
  // Nine frames catch the fade part-way and twelve more complete it. A fade that followed the
  // game's time scale would stay at 0 here.
  Frames(9);
  EXPECT_GT(group->alpha, 0.3f);
  EXPECT_LT(group->alpha, 1.0f);
  Frames(12);
  EXPECT_EQ(group->alpha, 1.0f);
  // The offset maps to canvas pixel (540, 1205), since 960 + 245 = 1205. This goes through real
  // pointer input, and the result 1 below is the one a cancel reports.
  TapCanvas(At({0, -245}));
  Frames(14);
  EXPECT_EQ(Prompt(), nullptr);
  EXPECT_EQ(RateReports(), std::vector<std::string>{"new_player 1"});
  // The time scale is shared state, so it is put back for the tests that follow.
  engine::Time::SetTimeScale(1.0f);
}

}  // namespace
