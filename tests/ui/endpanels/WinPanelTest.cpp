#include <gtest/gtest.h>

#include "core/levels/GameProgress.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "services/ads/RateAppPanelController.h"
#include "tests/ui/endpanels/EndPanelsFixture.h"
#include "ui/panels/ModeUnlockedPanelController.h"
#include "ui/panels/UI_WinDescription.h"
#include "ui/panels/UI_WinPanel.h"

using engine::AdMediationService;
using namespace endpanelstest;

namespace {

constexpr engine::Vec2 DOUBLE{0, -300};
constexpr engine::Vec2 NEXT{0, -490};

class WinPanel : public PanelFixture<UI_WinPanel> {
 protected:
  // Completes the first `levels` levels of a mode, as the game room records wins.
  void Complete(GameMode mode, int levels) {
    for (int level = 1; level <= levels; ++level) GameProgress::Instance()->SetProgress(mode, level, 3);
  }
  // What the game room's factory does: the template, then Initialize before the first frame.
  UI_WinPanel* Open(int world, int coins, int skulls) {
    if (!FromTemplate("Prefabs/UI/UI_WinPanel")) return nullptr;
    panel->Initialize(world, coins, skulls, CountCompletions());
    return panel;
  }
  std::string TextOf(const char* path) { return Child(path)->GetComponent<engine::Text>()->GetText(); }
  bool Interactable(const engine::Ref<engine::Button>& b) { return b->interactable; }
};

TEST_F(WinPanel, PercentagesRoundToTheNearestHalvesToEven) {
  const std::pair<float, const char*> cases[] = {{0.0f, "0%"},      {0.125f, "12%"},   {0.375f, "38%"},
                                                 {1.0f / 3, "33%"}, {2.0f / 3, "67%"}, {1.0f, "100%"}};
  for (const auto& [value, text] : cases) EXPECT_EQ(UI_WinPanel::PercentText(value), text) << value;
}

// The first world of Standard won with the Gun mode at one completed world: the bar toward Gun runs
// from 0 % to 100 % with Gun's icon, and the counts and buttons pop in only after it.
TEST_F(WinPanel, TheBarMovesByTheWorldJustCompletedThenTheButtonsPopIn) {
  StartAds();
  Complete(GameMode::Standard, 5);  // the shipped worlds hold five levels
  ASSERT_NE(Open(1, 120, 7), nullptr);
  EXPECT_EQ(log.Errors(), 0) << (log.lines.empty() ? "" : log.lines.back().second);
  EXPECT_EQ(TextOf("LevelLabel/LevelText"), "World 1");
  EXPECT_EQ(TextOf("Coins/Count"), "+120");
  EXPECT_EQ(TextOf("Skulls/Count"), "x7");
  EXPECT_EQ(panel->modeToUnlock, GameMode::Gun);
  EXPECT_TRUE(panel->ModeSlider->ActiveSelf());
  EXPECT_FALSE(panel->ClearWin->ActiveSelf());
  ASSERT_TRUE(panel->ModeIcon->sprite);
  EXPECT_EQ(panel->ModeIcon->sprite->Name(), "Capsule");
  EXPECT_EQ(TextOf("ModeSlider/Percent"), "0%");
  Seconds(0.8f);
  const float midway = panel->skinPercentImage->fillAmount;
  EXPECT_GT(midway, 0.2f);
  EXPECT_LT(midway, 0.9f);
  EXPECT_EQ(ScaleX(Child("NextButton")), 0.0f) << "no buttons while the bar runs";
  Seconds(0.6f);
  EXPECT_EQ(panel->skinPercentImage->fillAmount, 1.0f);
  EXPECT_EQ(TextOf("ModeSlider/Percent"), "100%");
  auto* unlocked = world.scene.FindObjectOfType<ModeUnlockedPanelController>();
  ASSERT_NE(unlocked, nullptr) << "the bar's end opens the mode's panel";
  EXPECT_EQ(unlocked->Object().Name(), "UI_ModeUnlocked_Gun");
  Seconds(1.0f);
  EXPECT_EQ(ScaleX(Child("NextButton")), 1.0f);
  EXPECT_EQ(ScaleX(Child("Coins")), 1.0f);
  EXPECT_EQ(completions, 1);
}

// Every mode already reachable: the clear-win badge, and the buttons come in without a bar.
TEST_F(WinPanel, WithEveryModeUnlockedTheBadgeShowsAndTheButtonsComeAtOnce) {
  StartAds();
  Complete(GameMode::Standard, 10);
  Complete(GameMode::Gun, 5);
  ASSERT_NE(Open(2, 50, 3), nullptr);
  EXPECT_EQ(panel->modeToUnlock, GameMode::Non);
  EXPECT_FALSE(panel->ModeSlider->ActiveSelf());
  EXPECT_TRUE(panel->ClearWin->ActiveSelf());
  Seconds(1.0f);
  EXPECT_EQ(world.scene.FindObjectOfType<ModeUnlockedPanelController>(), nullptr);
  EXPECT_EQ(ScaleX(Child("NextButton")), 1.0f);
  EXPECT_EQ(ScaleX(Child("ClearWin")), 1.0f);
}

// The first frame counts the finished game and may open the rate prompt (here the fifth completed level).
TEST_F(WinPanel, TheFirstFrameCountsTheGameAndMayOpenTheRatePrompt) {
  StartAds();
  Record().levelsCompleted = 5;
  ASSERT_NE(Open(1, 10, 1), nullptr);
  Frames(1);
  EXPECT_EQ(StoredRecord().completedGamesNumber, 1);
  EXPECT_NE(world.scene.FindObjectOfType<RateAppPanelController>(), nullptr);
}

// Double coins with 120 paid: +120 turns to +240, the player gains 120 more and the record keeps them.
// Next pressed before the reward is ignored; after it, no interstitial, straight on.
TEST_F(WinPanel, DoubleCoinsPaysOnTheRewardAndNextThenSkipsTheInterstitial) {
  StartAds();
  int* next = Count(GameActions::OnPlayNext);
  ASSERT_NE(Open(1, 120, 7), nullptr);
  const int money = Record().money;
  Seconds(2.5f);
  Tap(DOUBLE);
  EXPECT_FALSE(Interactable(panel->DoubleCoinsButton));
  ASSERT_TRUE(AdMediationService::IsAdShowing());
  panel->NextButtonPressed();
  EXPECT_EQ(*next, 0);
  EXPECT_TRUE(Interactable(panel->NextButton));
  AdMediationService::CloseShownAd();
  Settle();
  EXPECT_EQ(TextOf("Coins/Count"), "+240");
  EXPECT_EQ(Record().money, money + 120);
  EXPECT_EQ(StoredRecord().money, money + 120);
  const int interstitials = Record().displayedInterstitialAdsNumber;
  Tap(NEXT);
  EXPECT_EQ(*next, 1);
  EXPECT_EQ(Record().displayedInterstitialAdsNumber, interstitials);
  EXPECT_FALSE(Interactable(panel->NextButton));
  EXPECT_FALSE(Interactable(panel->DoubleCoinsButton));
}

// A rewarded advertisement that never pays: Next works again 3 s after the request.
TEST_F(WinPanel, AnUnpaidDoubleCoinsAdBlocksNextForThreeSecondsOnly) {
  StartAds();
  int* next = Count(GameActions::OnPlayNext);
  ASSERT_NE(Open(1, 120, 7), nullptr);
  Seconds(2.5f);
  AdMediationService::QueueOutcome(AdMediationService::Outcome::Closed);
  panel->DoubleTheCoins();
  Frames(1);
  AdMediationService::CloseShownAd();
  Settle();
  panel->NextButtonPressed();
  EXPECT_EQ(*next, 0);
  Seconds(3.0f);
  panel->NextButtonPressed();
  ASSERT_TRUE(AdMediationService::IsAdShowing()) << "Next went on to its interstitial";
  AdMediationService::CloseShownAd();
  Settle();
  EXPECT_EQ(*next, 1);
  EXPECT_EQ(TextOf("Coins/Count"), "+120");
}

// Next within 0.5 s of the first frame: the completion callback never runs.
TEST_F(WinPanel, NextRightAwayCancelsTheCompletionCallback) {
  engine::RunConfig::Set("ads.fill", "0");
  StartAds();
  int* next = Count(GameActions::OnPlayNext);
  ASSERT_NE(Open(1, 10, 1), nullptr);
  Frames(12);
  panel->NextButtonPressed();
  EXPECT_EQ(*next, 1);
  Seconds(2.0f);
  EXPECT_EQ(completions, 0);
}

// No rewarded advertisement at the opening: the double button waits disabled until one loads.
TEST_F(WinPanel, TheDoubleButtonTurnsOnWhenARewardedAdLoads) {
  engine::RunConfig::Set("ads.fill", "0");
  StartAds();
  ASSERT_NE(Open(1, 10, 1), nullptr);
  EXPECT_FALSE(Interactable(panel->DoubleCoinsButton));
  Seconds(1.0f);
  EXPECT_FALSE(Interactable(panel->DoubleCoinsButton));
  engine::RunConfig::Set("ads.fill", "1");
  AdsController::Instance()->Object().GetComponent<AppLovinAdsController>()->InitializeAds();
  Settle(4);
  Seconds(0.2f);
  EXPECT_TRUE(Interactable(panel->DoubleCoinsButton));
}

// With an interstitial, Next goes on when it closes; one that never closes is given up after 10 s.
TEST_F(WinPanel, NextWaitsForTheInterstitialButNeverForEver) {
  StartAds();
  int* next = Count(GameActions::OnPlayNext);
  ASSERT_NE(Open(1, 10, 1), nullptr);
  Seconds(2.5f);
  Tap(NEXT);
  ASSERT_TRUE(AdMediationService::IsAdShowing());
  EXPECT_EQ(*next, 0);
  AdMediationService::CloseShownAd();
  Settle();
  EXPECT_EQ(*next, 1);

  world.scene.Destroy(&panel->Object());
  StuckAdsAdapter& stuck = UseStuckAds();
  ASSERT_NE(Open(1, 10, 1), nullptr);
  Seconds(2.5f);
  Tap(NEXT);
  EXPECT_EQ(stuck.shows, 1);
  Seconds(9.0f);
  EXPECT_EQ(*next, 1);
  Seconds(1.5f);
  EXPECT_EQ(*next, 2);
}

TEST_F(WinPanel, TheStarLineReadsTheCatalogueWithSpaces) {
  engine::GameObject* object = world.scene.CreateObject("Stars");
  auto* line = object->AddComponent<UI_WinDescription>();
  line->descriptionText = object->AddComponent<engine::Text>();
  line->SetWinDescription(3);
  EXPECT_EQ(line->descriptionText->GetText(), "Stars: 3");
}

}  // namespace
