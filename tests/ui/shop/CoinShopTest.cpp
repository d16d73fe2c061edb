/*
 * Opens the shop panel in a simulated game and checks what a player would see and gain: the
 * slide-in, the coin label, and the two buttons that trade an advertisement for gems or coins.
 * Most tests go through Open(), which stores a handle to the panel; the button helpers look their
 * nodes up through that handle, so they work only after it. Frames, Settle and Seconds then move
 * time forward, and the results are read from the widgets, from PlayerCurrency and from the copy
 * on disk.
 */
#include <string>
#include <vector>

#include "core/save/PlayerCurrency.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "services/ads/WatchV4VCAdButton.h"
#include "tests/ui/outfits/MenuPanelsFixture.h"
#include "ui/shop/CoinsForAdsButtonController.h"
#include "ui/shop/UI_IAPPanel.h"
#include "ui/shop/UI_WatchAdButton.h"

using engine::AdMediationService;

namespace {

// Long enough for the slide-in to finish: after it the first test finds the content at y 0 and the
// backdrop at full alpha.
constexpr int SLIDE_FRAMES = 30;

class CoinShop : public MenuPanels {
 protected:
  // Sets `panel`, on which GemsButton, CoinsButton and Coins depend, and returns once the slide-in
  // has ended, so that a tap meets the buttons at rest.
  UI_IAPPanel& Open() {
    Record();
    UI_IAPPanel* shop = UI_IAPPanel::CrateIAPPanel();
    EXPECT_NE(shop, nullptr);
    panel = &shop->Object();
    Frames(SLIDE_FRAMES);
    return *shop;
  }
  engine::GameObject& GemsButton() { return *panel.Get()->FindChild("Content/Sheet/GemsOffer/WatchButton"); }
  engine::GameObject& CoinsButton() {
    return *panel.Get()->FindChild("Content/Sheet/CoinsOffer/WatchButton");
  }
  CoinsForAdsButtonController& Coins() { return *CoinsButton().GetComponent<CoinsForAdsButtonController>(); }
  float GemsAlpha() { return GemsButton().GetComponent<engine::CanvasGroup>()->alpha; }
  bool Pressable(engine::GameObject& o) { return o.GetComponent<engine::Button>()->IsInteractable(); }

  // A handle, not a pointer, because the panel can be destroyed during a test; Get() then gives
  // null.
  engine::ObjectRef panel;
};

struct ScreenCase {
  const char* name;
  bool notch;
  const char* panelName;
};

TEST_F(CoinShop, OpensOnceSlidesInAndTheBackKeyClosesIt) {
  const std::vector<ScreenCase> cases = {{"plain", false, "UI_IAPPanel"},
                                         {"notch", true, "UI_IAPPanelNotchAdjusted"}};
  for (const ScreenCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Chosen before the panel is created, since this value decides which one appears: "90" gives
    // UI_IAPPanelNotchAdjusted, "0" gives UI_IAPPanel.
    engine::RunConfig::Set(engine::UiScreen::SAFE_TOP_KEY, c.notch ? "90" : "0");
    Record();
    Frames(1);  // the record is read at its first frame
    PlayerCurrency::SetMoney(1234);
    UI_IAPPanel* shop = UI_IAPPanel::CrateIAPPanel();
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->Object().Name(), c.panelName);
    Frames(1);
    EXPECT_FLOAT_EQ(shop->ScreenHeight, 1920.0f);
    EXPECT_FLOAT_EQ(shop->ScalableContent.Get()->anchoredPosition.y, -1920.0f) << "starts a screen below";
    EXPECT_LT(shop->ShadowPanel.Get()->alpha, 0.1f) << "the backdrop has only begun to fade in";
    Frames(SLIDE_FRAMES);
    EXPECT_FLOAT_EQ(shop->ScalableContent.Get()->anchoredPosition.y, 0.0f);
    EXPECT_FLOAT_EQ(shop->ShadowPanel.Get()->alpha, 1.0f);
    EXPECT_FLOAT_EQ(shop->BackButton.Get()->alpha, 1.0f);
    EXPECT_EQ(shop->coinsText.Get()->text, "1234");
    EXPECT_EQ(UI_IAPPanel::CrateIAPPanel(), shop) << "the open shop is reused";

    // Closing destroys the panel and leaves `shop` dangling, so its end is watched through a
    // handle.
    const engine::ObjectRef open = &shop->Object();
    engine::Input::QueueBack();
    // 1 + 15 = 16 frames. The content is then almost a whole screen down, below -1900 of -1920,
    // but the object is removed a little later.
    Frames(1 + static_cast<int>(0.25f * 60.0f));
    ASSERT_NE(open.Get(), nullptr) << "still there 0.25 s after the close";
    EXPECT_LT(shop->ScalableContent.Get()->anchoredPosition.y, -1900.0f);
    Frames(10);
    EXPECT_EQ(open.Get(), nullptr);
    EXPECT_EQ(world.scene.FindObjectOfType<UI_IAPPanel>(), nullptr);
  }
  EXPECT_EQ(log.Errors(), 0) << (log.lines.empty() ? "" : log.lines.back().second);
}

TEST_F(CoinShop, TheBalanceFollowsTheCoinsWhileOpen) {
  UI_IAPPanel& shop = Open();
  // No frame runs between the change and the check, so the label has to be updated inside AddMoney
  // and ConsumeMoney themselves.
  PlayerCurrency::AddMoney(250);
  EXPECT_EQ(shop.coinsText.Get()->text, std::to_string(PlayerCurrency::Money()));
  PlayerCurrency::ConsumeMoney(300);
  EXPECT_EQ(shop.coinsText.Get()->text, std::to_string(PlayerCurrency::Money()));
}

struct RewardCase {
  const char* name;
  AdMediationService::Outcome outcome;
  int gemsPaid;
};

// One shop stays open for all three outcomes, so each pass compares with the gem count taken just
// before its own press.
TEST_F(CoinShop, TheGemsButtonPaysOnlyWhenTheRewardArrivesAndSavesAtOnce) {
  const std::vector<RewardCase> cases = {{"watched", AdMediationService::Outcome::Watched, 1},
                                         {"closed early", AdMediationService::Outcome::Closed, 0},
                                         {"failed to show", AdMediationService::Outcome::DisplayFailed, 0}};
  StartAds();
  Open();
  EXPECT_EQ(panel.Get()->FindChild("Content/Sheet/GemsOffer/Gain")->GetComponent<engine::Text>()->text,
            "Watch an ad: +1 gem");
  for (const RewardCase& c : cases) {
    SCOPED_TRACE(c.name);
    Settle(40);
    ASSERT_TRUE(Pressable(GemsButton()));
    EXPECT_FLOAT_EQ(GemsAlpha(), 1.0f);
    const int gems = PlayerCurrency::Gems();
    // Queued before the tap, because the press is what shows the advertisement that takes this
    // outcome.
    AdMediationService::QueueOutcome(c.outcome);
    Tap(GemsButton());
    EXPECT_EQ(PlayerCurrency::Gems(), gems) << "nothing on the press itself";
    // After a failure to show there may be no advertisement to close.
    if (AdMediationService::IsAdShowing()) AdMediationService::CloseShownAd();
    Settle();
    EXPECT_EQ(PlayerCurrency::Gems(), gems + c.gemsPaid);
    EXPECT_EQ(OnDisk().gems, PlayerCurrency::Gems());
  }
}

TEST_F(CoinShop, AGemsPressWithoutALoadedAdvertisementGreysTheButtonUntilTheNextCheck) {
  Open();
  engine::GameObject& gems = GemsButton();
  // Forces the button into its available look although StartAds has not run, so that the tap
  // reaches the case with nothing loaded.
  gems.GetComponent<UI_WatchAdButton>()->UpdateVisible(true);
  Tap(gems);
  EXPECT_FLOAT_EQ(GemsAlpha(), 0.6f);
  EXPECT_FALSE(Pressable(gems));
  StartAds();
  Seconds(0.5f);
  EXPECT_FLOAT_EQ(GemsAlpha(), 1.0f);
  EXPECT_TRUE(Pressable(gems));
}

struct PrizeCase {
  int watched;
  const char* shown;
  int paid;
};

TEST_F(CoinShop, TheCoinsOfferPaysItsGrowingPrizeAtOnceAndCountsIt) {
  // The prize depends on the number already watched and stops growing at the third step: a count
  // of 7 pays 200, as a count of 2 does.
  const std::vector<PrizeCase> cases = {{0, "+50", 50}, {1, "+100", 100}, {2, "+200", 200}, {7, "+200", 200}};
  StartAds();
  for (const PrizeCase& c : cases) {
    SCOPED_TRACE(c.watched);
    // Record() gives access to the live record. The count is written before Open so that the label
    // is built from it, and the same field is read again after the tap.
    Record().coinsAdsWatched = c.watched;
    Open();
    EXPECT_EQ(Coins().CoinsAmount.Get()->text, c.shown);
    Settle(160);
    ASSERT_TRUE(Pressable(CoinsButton()));
    const int money = PlayerCurrency::Money();
    Tap(CoinsButton());
    EXPECT_EQ(PlayerCurrency::Money(), money + c.paid) << "paid without waiting for the advertisement";
    EXPECT_FALSE(Pressable(CoinsButton()));
    EXPECT_EQ(Record().coinsAdsWatched, c.watched + 1);
    const PlayerData saved = OnDisk();
    EXPECT_EQ(saved.money, money + c.paid);
    EXPECT_EQ(saved.coinsAdsWatched, c.watched + 1);
    if (AdMediationService::IsAdShowing()) AdMediationService::CloseShownAd();
    // An open shop would be reused by the next Open, as the first test shows, so it is destroyed
    // to have the next prize shown by a new panel.
    world.scene.DestroyNow(panel.Get());
  }
}

// Adds the conditions one by one: first no advertisements, then advertisements without a
// connection, then both. Each wait gives the button time to notice the change.
TEST_F(CoinShop, TheCoinsOfferWaitsForAnInterstitialAndAConnection) {
  Open();
  Settle(160);
  EXPECT_FALSE(Pressable(CoinsButton())) << "no interstitial loaded";
  StartAds();
  engine::RunConfig::Set("net.reachable", "false");
  Settle(160);
  EXPECT_FALSE(Pressable(CoinsButton())) << "offline";
  engine::RunConfig::Set("net.reachable", "true");
  Settle(160);
  EXPECT_TRUE(Pressable(CoinsButton()));
}

}  // namespace
