/*
 * Tests the prize chests panel by running it in a simulated game world and reading back the panel,
 * the player record, the money and the simulated advertisements. A test usually opens the panel
 * from its template, taps chests, and steps frames so that animations and service answers can land
 * before it checks anything. Opening the first chest for free turns the others into advertisement
 * chests, so tests of advertisement behaviour open chest 0 first. The open counter in the record
 * decides which skin is offered, and the static _showingRewarded flag is shared by the chests, so
 * tests that open several panels put such state back between rounds.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "core/save/Globals.h"
#include "core/save/PlayerCurrency.h"
#include "engine/data/Template.h"
#include "engine/platform/Device.h"
#include "engine/platform/RunConfig.h"
#include "engine/render/Graphics.h"
#include "engine/services/AdMediationService.h"
#include "engine/ui/UiSprite.h"
#include "tests/ui/outfits/MenuPanelsFixture.h"
#include "ui/chests/ChestsRegistration.h"
#include "ui/chests/ShopPrizes.h"
#include "ui/chests/SkinsShop.h"
#include "ui/chests/UI_PrizeChest.h"
#include "ui/chests/UI_SkinShop.h"

using engine::AdMediationService;
using SkinsShop::OpenType;
using SkinsShop::UI_PrizeChest;

namespace {

constexpr const char* PANEL = "Prefabs/UI/UI_SkinShop";
// Frames run at 60 a second here, so this is about 0.67 s, spent before the first tap or check.
constexpr int FADE_IN_FRAMES = 40;
constexpr int OPENING_FRAMES = 20;

// The menu panels' world (a fresh record, the simulated ad network, scripted presses) with the prize chests
// panel opened from its template.
class PrizeChests : public MenuPanels {
 protected:
  // As the game room does it: the record and catalogue of the boot, then the panel from its template.
  SkinsShop::UI_SkinShop& OpenPanel() {
    // Called only for the side effect: the record and the skin catalogue have to exist before the
    // template is instantiated.
    Record();
    Skins();
    panel = engine::Instantiate(PANEL);
    EXPECT_NE(panel.Get(), nullptr);
    Frames(FADE_IN_FRAMES);
    return *panel.Get()->GetComponent<SkinsShop::UI_SkinShop>();
  }
  // Reads the list from the current panel on every call. The pointers belong to that panel, so
  // fetch them again after it is destroyed and reopened.
  std::vector<UI_PrizeChest*> Chests() {
    std::vector<UI_PrizeChest*> out;
    for (const auto& ref : panel.Get()->GetComponent<SkinsShop::UI_SkinShop>()->chests)
      out.push_back(ref.Get());
    return out;
  }
  void OpenFree(UI_PrizeChest& chest) {
    Tap(chest.Object());
    Frames(OPENING_FRAMES);
  }
  // Presses an advertisement chest and ends the advertisement the way the player does.
  void PressAd(UI_PrizeChest& chest, AdMediationService::Outcome outcome) {
    // The outcome is queued before the tap so that it is already in place when the press asks for
    // an advertisement.
    AdMediationService::QueueOutcome(outcome);
    Tap(chest.Object());
    // Closing is conditional because a press need not put an advertisement on screen.
    if (AdMediationService::IsAdShowing()) AdMediationService::CloseShownAd();
    Settle();
    Frames(OPENING_FRAMES);
  }
  static std::string Describe(const SkinsShop::IShopPrize& prize) {
    return (prize.ShopPrizeType() == SkinsShop::ShopPrizeType::Skin ? "skin " : "coins ") +
           prize.Description();
  }
  // Keeps the order of the chests and writes "none" for a missing chest or prize, so a gap shows
  // up in a comparison instead of shortening the list.
  std::vector<std::string> Prizes() {
    std::vector<std::string> out;
    for (UI_PrizeChest* chest : Chests())
      out.push_back(chest && chest->prize ? Describe(*chest->prize) : "none");
    return out;
  }
  static std::vector<std::string> Sorted(std::vector<std::string> v) {
    std::sort(v.begin(), v.end());
    return v;
  }
  static bool Active(const engine::ObjectRef& ref) { return ref.Get() && ref.Get()->ActiveSelf(); }
  // Judges by the red channel alone: 1.0 counts as normal, anything below 0.9 as greyed.
  static bool Grey(engine::Color c) { return c.r < 0.9f; }
  bool Pressable(UI_PrizeChest& chest) { return chest.btn.Get()->IsInteractable(); }

  // Becomes null once the panel object is destroyed, which the close button test relies on.
  engine::ObjectRef panel;
};

TEST_F(PrizeChests, TheFirstPanelHidesTheBlueSkinAndBothCoinPrizesInShuffledOrder) {
  StartAds();
  SkinsShop::UI_SkinShop& ui = OpenPanel();
  EXPECT_EQ(Record().chestPanelOpenedTimes, 1);
  // Sorted first, because the position of each prize is random.
  EXPECT_EQ(Sorted(Prizes()), (std::vector<std::string>{"coins 100", "coins 300", "skin Blue"}));
  ASSERT_TRUE(ui.bestPrizeIcon.Get()->sprite);
  EXPECT_EQ(ui.bestPrizeIcon.Get()->sprite->Name(), "Skins/Icons/Blue");
  for (UI_PrizeChest* chest : Chests()) {
    EXPECT_EQ(chest->openType, OpenType::Free);
    EXPECT_TRUE(Active(chest->lockedChest));
    EXPECT_FALSE(Active(chest->lockedChestAdsPrice));
    EXPECT_TRUE(Pressable(*chest));
  }
  EXPECT_FALSE(ui.AllChestsOpen());
  EXPECT_EQ(log.Errors(), 0) << (log.lines.empty() ? "" : log.lines.back().second);

  std::set<std::vector<std::string>> orders;
  for (int i = 0; i < 12; ++i) {
    world.scene.DestroyNow(panel.Get());
    // Resetting the counter keeps the same three prizes on offer, so two differing lists can only
    // come from the shuffle. Three distinct prizes have six orders; if these are equally likely,
    // twelve identical draws have a chance of 1 in 6^11.
    Record().chestPanelOpenedTimes = 0;
    OpenPanel();
    orders.insert(Prizes());
  }
  EXPECT_GT(orders.size(), 1u) << "the prizes are shuffled";
}

struct SkinChoiceCase {
  int panelsBefore;
  std::vector<std::string> unlocked;  // besides the default skin
  std::string skinPrize;
};

// The first two panels have a fixed skin, Blue then Vundo, whether or not it is owned. From two
// earlier panels on, the cases expect a skin the player lacks: with Blue, Vundo, Ninja and Robot
// owned, the prize is Pirate.
TEST_F(PrizeChests, TheSkinPrizeFollowsTheNumberOfPanelsShown) {
  const std::vector<SkinChoiceCase> cases = {
      {0, {}, "skin Blue"},
      {0, {"Blue"}, "skin Blue"},  // offered even when owned
      {1, {}, "skin Vundo"},
      {1, {"Vundo", "Blue"}, "skin Vundo"},
      {2, {"Blue", "Vundo", "Ninja", "Robot"}, "skin Pirate"},
      {7, {"Blue", "Vundo", "Ninja", "Pirate"}, "skin Robot"},
  };
  for (const SkinChoiceCase& c : cases) {
    SCOPED_TRACE(c.panelsBefore);
    Record().chestPanelOpenedTimes = c.panelsBefore;
    for (const std::string& id : c.unlocked) Skins().UnlockSkin(*Skins().GetSkinData(id), "test", false);
    OpenPanel();
    EXPECT_EQ(Record().chestPanelOpenedTimes, c.panelsBefore + 1);
    const std::vector<std::string> prizes = Prizes();
    EXPECT_EQ(std::count(prizes.begin(), prizes.end(), c.skinPrize), 1);
    world.scene.DestroyNow(panel.Get());
    // Ownership is held twice, as a flag in the catalogue and as an id in the record. Both are
    // cleared, or the next case would start with this one's skins.
    for (Skins::SkinData& skin : Skins().skinsList) skin.isUnlocked = skin.isDefault;
    Record().unlockedSkinsIds.clear();
  }
}

TEST_F(PrizeChests, EveryChestPaysItsPrizeAndTheRecordOnDiskHoldsIt) {
  StartAds();
  PlayerCurrency::SetMoney(50);
  OpenPanel();
  std::vector<UI_PrizeChest*> chests = Chests();
  OpenFree(*chests[0]);
  EXPECT_TRUE(chests[0]->isOpen);
  EXPECT_TRUE(Active(chests[0]->chestPrize));
  EXPECT_FALSE(Active(chests[0]->lockedChest));
  for (UI_PrizeChest* rest : {chests[1], chests[2]}) {
    EXPECT_EQ(rest->openType, OpenType::Ad);
    EXPECT_TRUE(Active(rest->lockedChestAdsPrice));
    EXPECT_FALSE(Active(rest->lockedChest));
  }
  // OpenFree only taps and waits; it never closes an advertisement, so the chest must still be
  // shut afterwards.
  OpenFree(*chests[1]);
  EXPECT_FALSE(chests[1]->isOpen) << "an advertisement chest does not open on a press alone";
  Settle();
  for (UI_PrizeChest* rest : {chests[1], chests[2]}) {
    ASSERT_TRUE(Pressable(*rest));
    PressAd(*rest, AdMediationService::Outcome::Watched);
    EXPECT_TRUE(rest->isOpen);
    // Leaves time for another advertisement to load, since the next chest cannot be pressed
    // without one.
    Settle(4);
  }
  EXPECT_TRUE(panel.Get()->GetComponent<SkinsShop::UI_SkinShop>()->AllChestsOpen());
  // 50 at the start plus the 100 and 300 coin prizes. With all three chests opened, the shuffle
  // cannot change the sum.
  EXPECT_EQ(PlayerCurrency::Money(), 450);
  EXPECT_EQ(Record().equipedSkinId, "Blue");
  EXPECT_TRUE(Skins().GetSkinData("Blue")->isUnlocked);
  // Read back from the file rather than from memory, so the checks below fail if the prizes were
  // never saved.
  const PlayerData saved = UserPreferences::Instance()->LoadFromFile();
  EXPECT_EQ(saved.money, 450);
  EXPECT_EQ(saved.equipedSkinId, "Blue");
  EXPECT_NE(std::find(saved.unlockedSkinsIds.begin(), saved.unlockedSkinsIds.end(), "Blue"),
            saved.unlockedSkinsIds.end());
  EXPECT_EQ(saved.chestPanelOpenedTimes, 1);
}

struct UnrewardedCase {
  const char* name;
  AdMediationService::Outcome outcome;
};

TEST_F(PrizeChests, AnAdvertisementEndingWithoutARewardOpensNothingAndLeavesTheOtherChestsUsable) {
  const std::vector<UnrewardedCase> cases = {{"closed early", AdMediationService::Outcome::Closed},
                                             {"failed to show", AdMediationService::Outcome::DisplayFailed}};
  StartAds();
  for (const UnrewardedCase& c : cases) {
    SCOPED_TRACE(c.name);
    Record().chestPanelOpenedTimes = 0;
    OpenPanel();
    std::vector<UI_PrizeChest*> chests = Chests();
    OpenFree(*chests[0]);
    Settle();
    // Taken after the free chest, which may itself have paid coins.
    const int money = PlayerCurrency::Money();
    PressAd(*chests[1], c.outcome);
    EXPECT_FALSE(chests[1]->isOpen);
    EXPECT_EQ(PlayerCurrency::Money(), money);
    // The flag is static, so a value left over from this chest would carry over to the others.
    EXPECT_FALSE(UI_PrizeChest::_showingRewarded);
    Settle(4);
    PressAd(*chests[2], AdMediationService::Outcome::Watched);
    EXPECT_TRUE(chests[2]->isOpen) << "a later advertisement still opens a chest";
    world.scene.DestroyNow(panel.Get());
    Settle();
  }
}

TEST_F(PrizeChests, AClosedPanelLeavesNoAdvertisementRequestPendingForTheNextOne) {
  StartAds();
  OpenPanel();
  std::vector<UI_PrizeChest*> chests = Chests();
  OpenFree(*chests[0]);
  Tap(chests[1]->Object());
  ASSERT_TRUE(UI_PrizeChest::_showingRewarded);
  world.scene.Destroy(panel.Get());
  // The frame lets the requested destruction take effect while the advertisement is still open.
  Frames(1);
  EXPECT_FALSE(UI_PrizeChest::_showingRewarded);
  // The advertisement now ends with its chest already gone, and that late answer must do no harm.
  AdMediationService::CloseShownAd();
  Settle();
  EXPECT_EQ(Record().chestPanelOpenedTimes, 1);
}

TEST_F(PrizeChests, AnAdvertisementChestWaitsGreyedForALoadedAdvertisement) {
  // Set before the service starts, so that its first load already comes back empty.
  engine::RunConfig::Set("ads.fill", "0");
  StartAds();
  ASSERT_FALSE(AdsController::Instance()->RewardedAdLoaded());
  OpenPanel();
  std::vector<UI_PrizeChest*> chests = Chests();
  OpenFree(*chests[0]);
  UI_PrizeChest& waiting = *chests[1];
  EXPECT_FALSE(Pressable(waiting));
  EXPECT_TRUE(Grey(waiting.adChestText.Get()->color));
  EXPECT_TRUE(Grey(waiting.adChestIcons[0].Get()->color));
  EXPECT_TRUE(waiting.IsAdPollRunning());
  Tap(waiting.Object());
  EXPECT_FALSE(AdMediationService::IsAdShowing());
  EXPECT_FALSE(UI_PrizeChest::_showingRewarded);

  engine::RunConfig::Set("ads.fill", "1");
  // Enough rounds for a new load to succeed and for the waiting chest's poll to notice it and
  // stop.
  Settle(12);
  EXPECT_TRUE(AdsController::Instance()->RewardedAdLoaded());
  EXPECT_TRUE(Pressable(waiting));
  EXPECT_FALSE(Grey(waiting.adChestText.Get()->color));
  EXPECT_FALSE(waiting.IsAdPollRunning());
  PressAd(waiting, AdMediationService::Outcome::Watched);
  EXPECT_TRUE(waiting.isOpen);
}

TEST_F(PrizeChests, OfflineEveryChestIsGreyedForTenSecondsThenUsableForOneFrame) {
  StartAds();
  OpenPanel();
  engine::Device::SetInternetReachable(false);
  Frames(1);
  for (UI_PrizeChest* chest : Chests()) {
    EXPECT_FALSE(Pressable(*chest));
    EXPECT_TRUE(Grey(chest->spritesToGreyOutIfAdNotReady[0].Get()->color));
    EXPECT_TRUE(Grey(chest->textToGreyOutIfAdNotReady[0].Get()->color));
  }
  UI_PrizeChest& chest = *Chests()[0];
  // Starts at 1 because one offline frame has already run. The limit of 700 frames, about 11.7 s,
  // ends the loop if the chest never comes back.
  int frames = 1;
  while (!Pressable(chest) && frames < 700) {
    Frames(1);
    ++frames;
  }
  // 600 frames make 10 s; the tolerance allows about three frames either way.
  EXPECT_NEAR(frames / 60.0f, UI_PrizeChest::OFFLINE_GREY_TIME, 0.05f);
  EXPECT_FALSE(Grey(chest.spritesToGreyOutIfAdNotReady[0].Get()->color));
  Frames(1);
  EXPECT_FALSE(Pressable(chest)) << "the next period starts on the next frame";
  // The setting is global and would leak into later tests. The checks above are EXPECTs, so this
  // line is reached even when one fails.
  engine::Device::SetInternetReachable(true);
}

TEST_F(PrizeChests, TheCloseButtonFadesThePanelOutAndItIsGone) {
  StartAds();
  OpenPanel();
  engine::GameObject* close = panel.Get()->FindChild("Card/CloseButton");
  ASSERT_NE(close, nullptr);
  Tap(*close);
  Frames(60);
  EXPECT_EQ(panel.Get(), nullptr);
}

struct ShowCase {
  int levelsCompleted;
  bool lockedSkins;
  bool shown;
};

// Due at 3 completed levels and then at 3 + 6k: 9, 15 and 21 qualify, 4 and 8 do not. With every
// skin owned it is not due even at 3 or 9.
TEST_F(PrizeChests, ThePanelIsDueAfterThreeLevelsAndEverySixAfterWhileASkinIsLocked) {
  const std::vector<ShowCase> cases = {
      {0, true, false}, {2, true, false}, {3, true, true},  {4, true, false},  {8, true, false},
      {9, true, true},  {15, true, true}, {21, true, true}, {3, false, false}, {9, false, false},
  };
  Record();
  Skins();
  for (const ShowCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.levelsCompleted) + (c.lockedSkins ? " locked" : " all owned"));
    Record().levelsCompleted = c.levelsCompleted;
    // In a locked case only the default skins stay owned; otherwise all of them are.
    for (Skins::SkinData& skin : Skins().skinsList) skin.isUnlocked = !c.lockedSkins || skin.isDefault;
    EXPECT_EQ(SkinsShop::SkinsShop::CanBeShown(), c.shown);
  }
  // A ratio of 0 switches the panel off, even at 3 levels with skins locked, which the table
  // expects to be due. It comes last because it would spoil the table's cases.
  Globals::Instance()->shopPanelRatio = 0;
  Record().levelsCompleted = 3;
  for (Skins::SkinData& skin : Skins().skinsList) skin.isUnlocked = skin.isDefault;
  EXPECT_FALSE(SkinsShop::SkinsShop::CanBeShown());
}

// Drawn at the phone's size into the build folder for a look: one chest open, two behind advertisements.
TEST_F(PrizeChests, ThePanelDrawsAtPhoneSize) {
  ASSERT_TRUE(engine::Graphics::Init(true, 1080, 1920, "chests"));
  StartAds();
  OpenPanel();
  OpenFree(*Chests()[0]);
  Settle();
  const std::string out = std::string(TS_BINARY_DIR) + "/chests-shots/";
  std::filesystem::create_directories(out);
  engine::Graphics::RenderFrame(world.scene);
  ASSERT_TRUE(engine::Graphics::SavePng(out + "UI_SkinShop.png"));
  // Only guards against a missing or nearly empty picture; the layout itself is left to the eye.
  EXPECT_GT(std::filesystem::file_size(out + "UI_SkinShop.png"), 5000u);
  engine::Graphics::Shutdown();
}

}  // namespace
