#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/render/anim/Animator.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "tests/ui/endpanels/EndPanelsFixture.h"
#include "ui/panels/CharacterRenderer.h"
#include "ui/panels/UI_LosePanel.h"
#include "ui/panels/UI_LosePanelAnimation.h"
#include "ui/panels/UI_LosePanel_NotEnoughKills.h"

using engine::AdMediationService;
using namespace endpanelstest;

namespace {

constexpr engine::Vec2 RESTART{0, -490};
constexpr engine::Vec2 SKIP{0, -310};

class LosePanel : public PanelFixture<UI_LosePanel> {
 protected:
  // What the game room's factory does: the template for the kind of loss, then Initialize at once.
  UI_LosePanel* Open(LoseType type, int world) {
    if (!FromTemplate(type == LoseType::NoAmmo ? "Prefabs/UI/UI_LosePanel_NoAmmo"
                                               : "Prefabs/UI/UI_LosePanel_HostageDead"))
      return nullptr;
    panel->Initialize(world, type, CountCompletions());
    return panel;
  }
  std::string Title() { return Child("LoseLabel")->GetComponent<engine::Text>()->GetText(); }
};

// Out of bullets in world 4 with a rewarded advertisement loaded: the world line, the Skip button
// growing first with Restart trailing it, the view ending at 0.8, the callback once after 0.5 s.
TEST_F(LosePanel, TheNoAmmoPanelNamesTheWorldAndGrowsSkipBeforeRestart) {
  StartAds();
  ASSERT_NE(Open(LoseType::NoAmmo, 4), nullptr);
  EXPECT_EQ(log.Errors(), 0) << (log.lines.empty() ? "" : log.lines.back().second);
  EXPECT_EQ(panel->levelText->GetText(), "World 4");
  EXPECT_EQ(Title(), "Out of ammo!");
  EXPECT_TRUE(panel->WatchAd->ActiveSelf());
  EXPECT_EQ(StoredRecord().completedGamesNumber, 1);
  engine::GameObject* skip = Child("SkipButton");
  engine::GameObject* restart = Child("RestartButton");
  EXPECT_EQ(ScaleX(skip), 0.0f);
  EXPECT_EQ(Child("Shadow")->GetComponent<engine::CanvasGroup>()->alpha, 0.0f);
  bool skipLed = false;
  for (int frame = 0; frame < 70; ++frame) {
    Frames(1);
    EXPECT_GE(ScaleX(skip), ScaleX(restart));
    skipLed = skipLed || (ScaleX(skip) > 0.0f && ScaleX(restart) == 0.0f);
    if (frame == 28) {
      EXPECT_EQ(completions, 0);
    }
  }
  EXPECT_TRUE(skipLed);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(ScaleX(skip), 1.0f);
  EXPECT_EQ(ScaleX(restart), 1.0f);
  EXPECT_FLOAT_EQ(ScaleX(Child("PlayerRenderer")), 0.8f);
  EXPECT_EQ(ScaleX(Child("LoseLabel")), 1.0f);
  EXPECT_EQ(ScaleY(Child("LoseLabel")), 1.0f);
  EXPECT_EQ(Child("Shadow")->GetComponent<engine::CanvasGroup>()->alpha, 1.0f);
  Frames(60);
  EXPECT_EQ(completions, 1);
}

// The character view: its camera draws into a texture, the figure idles, then falls once the view is in.
TEST_F(LosePanel, TheCharacterStartsFallingOnceItsViewHasGrown) {
  ASSERT_NE(Open(LoseType::HostageDead, 2), nullptr);
  EXPECT_EQ(Title(), "Hostage down!");
  auto* view = world.scene.FindObjectOfType<CharacterRenderer>();
  ASSERT_NE(view, nullptr);
  ASSERT_TRUE(view->camera && view->camera->targetTexture);
  EXPECT_NE(engine::Camera::Main(), view->camera.Get()) << "it never takes the screen";
  Frames(2);
  EXPECT_TRUE(view->CharacterAnimator->IsInState("Idle"));
  Frames(40);
  EXPECT_TRUE(view->CharacterAnimator->IsInState("Fall"));
}

// No rewarded advertisement at the opening: no Skip for the panel's life, even once one loads.
TEST_F(LosePanel, WithoutALoadedRewardedAdThereIsNoSkipEvenWhenOneLoadsLater) {
  engine::RunConfig::Set("ads.fill", "0");
  StartAds();
  ASSERT_NE(Open(LoseType::NoAmmo, 1), nullptr);
  EXPECT_FALSE(panel->WatchAd->ActiveSelf());
  engine::RunConfig::Set("ads.fill", "1");
  AdsController::Instance()->Object().GetComponent<AppLovinAdsController>()->InitializeAds();
  Settle(5);
  ASSERT_TRUE(AdsController::Instance()->RewardedAdLoaded());
  Frames(60);
  EXPECT_FALSE(panel->WatchAd->ActiveSelf());
}

// Restart with no interstitial to show: at once; pressed within 0.5 s, the completion never runs.
TEST_F(LosePanel, RestartWithoutAnInterstitialRestartsAtOnceAndCancelsTheCallback) {
  engine::RunConfig::Set("ads.fill", "0");
  StartAds();
  int* restarts = Count(GameActions::OnRestartLevel);
  ASSERT_NE(Open(LoseType::NoAmmo, 1), nullptr);
  Frames(18);
  panel->RestartButtonPressed();
  EXPECT_EQ(*restarts, 1);
  Frames(60);
  EXPECT_EQ(completions, 0);
  EXPECT_EQ(Record().displayedInterstitialAdsNumber, 0);
}

// With an interstitial: the restart follows its close, whether it was watched or failed to display.
TEST_F(LosePanel, RestartWaitsForTheInterstitialToCloseOrFail) {
  for (bool fails : {false, true}) {
    StartAds();
    int* restarts = Count(GameActions::OnRestartLevel);
    ASSERT_NE(Open(LoseType::NoAmmo, 1), nullptr);
    Frames(70);
    if (fails) AdMediationService::QueueOutcome(AdMediationService::Outcome::DisplayFailed);
    Tap(RESTART);
    EXPECT_EQ(*restarts, 0) << fails;
    if (!fails) {
      ASSERT_TRUE(AdMediationService::IsAdShowing());
      Seconds(1.0f);
      EXPECT_EQ(*restarts, 0);
      AdMediationService::CloseShownAd();
    }
    Settle();
    EXPECT_EQ(*restarts, 1) << fails;
    Seconds(11.0f);
    EXPECT_EQ(*restarts, 1) << "the give-up wait ended with the restart";
    world.scene.Destroy(&panel->Object());
    Frames(1);
  }
}

// An interstitial that never closes: after ten seconds of real time the level restarts anyway, even with
// the game paused; a second press meanwhile asks for no second advertisement.
TEST_F(LosePanel, AnInterstitialThatNeverClosesStillLeadsToTheRestart) {
  StartAds();
  StuckAdsAdapter& stuck = UseStuckAds();
  int* restarts = Count(GameActions::OnRestartLevel);
  ASSERT_NE(Open(LoseType::NoAmmo, 1), nullptr);
  Frames(70);
  engine::Time::SetTimeScale(0.0f);
  Tap(RESTART);
  Tap(RESTART);
  EXPECT_EQ(stuck.shows, 1);
  Seconds(9.5f);
  EXPECT_EQ(*restarts, 0);
  Seconds(0.6f);
  EXPECT_EQ(*restarts, 1);
  AdsController::OnInterstitialAdClosed.Invoke();
  EXPECT_EQ(*restarts, 1) << "a late closed notice restarts nothing more";
  engine::Time::SetTimeScale(1.0f);
}

// Skip: the level is skipped only when the reward arrives; a reward without a request does nothing.
TEST_F(LosePanel, SkipWaitsForTheRewardAndIgnoresUnaskedRewards) {
  StartAds();
  int* skips = Count(GameActions::OnSkipLevel);
  ASSERT_NE(Open(LoseType::NoAmmo, 3), nullptr);
  Frames(70);
  AdsController::OnRewardedAdWatched.Invoke();
  EXPECT_EQ(*skips, 0);
  Tap(SKIP);
  EXPECT_TRUE(panel->requestedAdWatch);
  ASSERT_TRUE(AdMediationService::IsAdShowing());
  Seconds(1.0f);
  EXPECT_EQ(*skips, 0);
  AdMediationService::CloseShownAd();
  Settle();
  EXPECT_EQ(*skips, 1);
  EXPECT_FALSE(panel->requestedAdWatch);
  AdsController::OnRewardedAdWatched.Invoke();
  EXPECT_EQ(*skips, 1);
}

TEST_F(LosePanel, TheKillCountLinesNameTheNeededKillsAndTheCount) {
  engine::GameObject* object = world.scene.CreateObject("Kills");
  auto* widget = object->AddComponent<UI_LosePanel_NotEnoughKills>();
  widget->loseTypeText = object->AddComponent<engine::Text>();
  auto* count = world.scene.CreateObject("Count")->AddComponent<engine::Text>();
  widget->killCountText = count;
  widget->SetTexts(3, 5, 8);
  EXPECT_EQ(widget->loseTypeText->GetText(), "Not enough kills!\nNeeded: 5");
  EXPECT_EQ(count->GetText(), "3/8");
}

}  // namespace
