/*
 * Exercises the outfits panel from purchase to save file, and the two buttons related to it: the
 * menu's, which opens it, and the one shown in a level. A tap on an outfit runs through the skins
 * manager, which changes the coins, the record and the worn skin, and the panel's buttons then
 * redraw from that. Tests therefore compare three places: the button's look, the record in memory
 * and the record on disk. Coins are set before the panel opens where a button's first look depends
 * on them.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "core/GameActions.h"
#include "core/save/PlayerCurrency.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/SimplePanel.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSprite.h"
#include "tests/ui/outfits/MenuPanelsFixture.h"
#include "ui/outfits/SkinsButton.h"
#include "ui/outfits/UI_OutfitButton.h"
#include "ui/outfits/UI_OutfitsPanel.h"

using Skins::UI_OutfitButton;
using Skins::UI_OutfitsPanel;

namespace {

constexpr const char* PANEL = "Prefabs/UI/SkinsPanel/SkinsPanel";
constexpr const char* NOTCH_PANEL = "Prefabs/UI/SkinsPanel/SkinsPanelNotchAdjusted";
constexpr const char* LEVEL_BUTTON = "Prefabs/UI/SkinsPanel/SkinsButton";
// Longer than the panel's fade in either direction, so after this many frames it is fully open or
// gone.
constexpr int FADE_FRAMES = 40;

class Outfits : public MenuPanels {
 protected:
  UI_OutfitsPanel& Open(const char* path = PANEL) {
    // Both results are dropped: the calls make sure the record and the skins manager have been
    // reached before the panel is built from them.
    Record();
    Skins();
    panel = engine::Instantiate(path);
    EXPECT_NE(panel.Get(), nullptr);
    Frames(FADE_FRAMES);
    return *panel.Get()->GetComponent<UI_OutfitsPanel>();
  }
  UI_OutfitButton& ButtonOf(const std::string& skinId) {
    for (UI_OutfitButton* b : panel.Get()->GetComponentsInChildren<UI_OutfitButton>())
      if (b->skinData && b->skinData->id == skinId) return *b;
    // A reference has to be returned, so after recording the failure the first button stands in
    // and the test runs on. This needs at least one button on the panel.
    ADD_FAILURE() << "no button for " << skinId;
    return *panel.Get()->GetComponentsInChildren<UI_OutfitButton>().front();
  }
  static std::string SpriteOf(const engine::Ref<engine::Image>& image) {
    return image.Get() && image.Get()->sprite ? image.Get()->sprite->Name() : "";
  }
  // Background, coin and price colour must all agree. A button caught with a mix of the two looks
  // is neither lacking nor affordable.
  static bool Lacking(UI_OutfitButton& b) {
    return b.backgroundImage.Get()->sprite == b.notEnoughMoneyBackground &&
           b.coinImage.Get()->sprite == b.coinGrey && b.priceText.Get()->color == b.priceTextLackMoney;
  }
  static bool Affordable(UI_OutfitButton& b) {
    return b.backgroundImage.Get()->sprite == b.lockedBackground &&
           b.coinImage.Get()->sprite == b.coinNormal && b.priceText.Get()->color == b.priceTextEnoughMoney;
  }
  static bool Owns(const PlayerData& record, const std::string& id) {
    return std::find(record.unlockedSkinsIds.begin(), record.unlockedSkinsIds.end(), id) !=
           record.unlockedSkinsIds.end();
  }

  // Reads as null once the panel has been destroyed, which the closing test relies on.
  engine::ObjectRef panel;
};

TEST_F(Outfits, ThePanelListsEverySkinInCatalogueOrderWithItsLook) {
  PlayerCurrency::SetMoney(1000);
  UI_OutfitsPanel& ui = Open();
  const std::vector<UI_OutfitButton*> buttons = panel.Get()->GetComponentsInChildren<UI_OutfitButton>();
  ASSERT_EQ(static_cast<int>(buttons.size()), Skins().SkinsAmount());
  EXPECT_EQ(ui._buttons.size(), buttons.size());
  // Compares addresses, so each button must hold the catalogue's own entry at that place, not an
  // equal copy.
  for (int i = 0; i < Skins().SkinsAmount(); ++i)
    EXPECT_EQ(buttons[i]->skinData, Skins().SkinsListAsset().Item(i));

  // A fresh record wears this skin, so its button has the active background and shows neither
  // price nor question mark.
  UI_OutfitButton& worn = ButtonOf("Default");
  EXPECT_TRUE(worn.isActive);
  EXPECT_EQ(worn.backgroundImage.Get()->sprite, worn.activeBackground);
  EXPECT_EQ(SpriteOf(worn.iconImage), "Skins/Icons/Default");
  EXPECT_FALSE(worn.pricePanel.Get()->ActiveSelf());
  EXPECT_FALSE(worn.questionMarkImage.Get()->Object().ActiveSelf());

  UI_OutfitButton& vundo = ButtonOf("Vundo");  // 1000: just affordable
  EXPECT_FALSE(vundo.isActive);
  EXPECT_TRUE(Affordable(vundo));
  // A skin not yet owned shows the shadow version of its icon. Once bought, it takes the plain
  // name.
  EXPECT_EQ(SpriteOf(vundo.iconImage), "Skins/Icons/Vundo_shadow");
  EXPECT_EQ(vundo.priceText.Get()->text, "1000");
  EXPECT_TRUE(vundo.pricePanel.Get()->ActiveSelf());
  EXPECT_TRUE(vundo.questionMarkImage.Get()->Object().ActiveSelf());
  EXPECT_EQ(vundo.iconImage.Get()->color, vundo.skinPreviewLockedEnoughMoney);
  EXPECT_TRUE(Lacking(ButtonOf("Ninja")));  // 1500
  EXPECT_EQ(ButtonOf("Ninja").iconImage.Get()->color, ButtonOf("Ninja").skinPreviewLockedLackMoney);
  EXPECT_EQ(log.Errors(), 0) << (log.lines.empty() ? "" : log.lines.back().second);
}

// One amount of coins and whether it covers the price of the Blue skin.
struct PurchaseCase {
  int money;
  bool buys;
};

TEST_F(Outfits, BuyingASkinSpendsItsPriceOnceWearsItAndSavesTheRecord) {
  // One coin short, the exact price, and more than enough: 499 stays 499, 500 leaves 0 and 1200
  // leaves 700.
  const std::vector<PurchaseCase> cases = {{499, false}, {500, true}, {1200, true}};
  for (const PurchaseCase& c : cases) {
    SCOPED_TRACE(c.money);
    PlayerCurrency::SetMoney(c.money);
    Open();
    UI_OutfitButton& blue = ButtonOf("Blue");  // priced 500
    // Read before the tap: with 500 coins the button must already look affordable, as the price
    // may be met exactly.
    EXPECT_EQ(Lacking(blue), !c.buys);
    int coinNotices = 0;
    PlayerCurrency::OnMoneyValueChanged.Register(Observable::Callback<>::Of(
        &coinNotices, reinterpret_cast<std::uintptr_t>(&coinNotices), [&coinNotices] { ++coinNotices; }));
    Tap(blue.Object());
    Tap(blue.Object());  // the second press finds the skin owned: it is worn again, not bought again
    Frames(40);

    const int left = c.buys ? c.money - 500 : c.money;
    EXPECT_EQ(PlayerCurrency::Money(), left);
    // Two presses but one notice, so the second press did not touch the coins.
    EXPECT_EQ(coinNotices, c.buys ? 1 : 0) << "the coin displays hear of the purchase";
    EXPECT_EQ(Skins().GetSkinData("Blue")->isUnlocked, c.buys);
    EXPECT_EQ(Record().equipedSkinId, c.buys ? "Blue" : "Default");
    EXPECT_EQ(blue.isActive, c.buys);
    EXPECT_FALSE(ButtonOf("Default").isActive && c.buys);
    const PlayerData saved = OnDisk();
    EXPECT_EQ(saved.equipedSkinId, c.buys ? "Blue" : "Default");
    EXPECT_EQ(Owns(saved, "Blue"), c.buys);
    // Without a purchase nothing is claimed about the coins on disk.
    if (c.buys) {
      EXPECT_EQ(saved.money, left);
    }
    // The id must be listed once, not twice, after the second press.
    EXPECT_EQ(std::count(Record().unlockedSkinsIds.begin(), Record().unlockedSkinsIds.end(), "Blue"),
              c.buys ? 1 : 0);

    // Back to a player without the skin for the next case.
    world.scene.DestroyNow(panel.Get());
    Record().unlockedSkinsIds.clear();
    // Ownership is held both in the record's list and in a flag on the skin itself, so clearing
    // the list alone would leave Blue unlocked for the next case.
    Skins().GetSkinData("Blue")->isUnlocked = false;
    Skins().EquipSkin("Default");
  }
}

TEST_F(Outfits, APurchaseMakesEveryOtherLockedButtonLookAgainAtTheCoinsLeft) {
  // Enough for either skin at first. Blue takes 500, and the 1000 left still meets Vundo's price
  // of 1000 but no longer Ninja's 1500, so only Ninja's button changes its look.
  PlayerCurrency::SetMoney(1500);
  Open();
  EXPECT_TRUE(Affordable(ButtonOf("Vundo")));
  EXPECT_TRUE(Affordable(ButtonOf("Ninja")));
  Tap(ButtonOf("Blue").Object());
  EXPECT_EQ(PlayerCurrency::Money(), 1000);
  EXPECT_TRUE(Affordable(ButtonOf("Vundo")));
  EXPECT_TRUE(Lacking(ButtonOf("Ninja")));
  EXPECT_TRUE(Lacking(ButtonOf("Pirate")));
  EXPECT_FALSE(ButtonOf("Blue").pricePanel.Get()->ActiveSelf());
  EXPECT_EQ(SpriteOf(ButtonOf("Blue").iconImage), "Skins/Icons/Blue");
  // Buying also wears the new skin, so the former one drops to the look of a skin that is owned
  // but not worn.
  EXPECT_EQ(ButtonOf("Default").backgroundImage.Get()->sprite, ButtonOf("Default").unlockedBackground);
}

TEST_F(Outfits, WearingAnOwnedSkinEquipsItAndRestsEveryButtonForHalfASecond) {
  // Unlocked before the panel opens, so its button is built as an owned one and a tap on it wears
  // the skin.
  Skins().UnlockSkin(*Skins().GetSkinData("Robot"), "test", true);
  UI_OutfitsPanel& ui = Open();
  std::vector<std::string> equipped;
  Skins().OnSkinEquipped.Add(Observable::Callback<Skins::SkinData&>::Of(
      &equipped, reinterpret_cast<std::uintptr_t>(&equipped),
      [&equipped](Skins::SkinData& skin) { equipped.push_back(skin.id); }));
  // True only when every button takes presses, so a single resting one makes it false. While they
  // rest, false does not prove that all of them do.
  const auto pressable = [&ui] {
    return std::all_of(ui._buttons.begin(), ui._buttons.end(),
                       [](const engine::Ref<engine::Button>& b) { return b.Get()->interactable; });
  };
  for (const char* id : {"Default", "Robot"}) {  // the worn one first: it is equipped again all the same
    SCOPED_TRACE(id);
    ASSERT_TRUE(pressable());
    // Kept to show that wearing an owned skin costs nothing.
    const int money = PlayerCurrency::Money();
    Tap(ButtonOf(id).Object());
    EXPECT_EQ(equipped.back(), id);
    EXPECT_EQ(OnDisk().equipedSkinId, id);
    EXPECT_EQ(PlayerCurrency::Money(), money);
    EXPECT_TRUE(ButtonOf(id).isActive);
    EXPECT_FALSE(pressable());
    // Half a second is 30 frames. This step brings 25 since the tap, still inside the rest, and
    // the next one 10 more, which is past it.
    Seconds(0.4f);
    EXPECT_FALSE(pressable());
    Seconds(0.15f);
    EXPECT_TRUE(pressable());
  }
  EXPECT_EQ(equipped, (std::vector<std::string>{"Default", "Robot"}));
  EXPECT_FALSE(ButtonOf("Default").isActive);
  EXPECT_EQ(ButtonOf("Default").backgroundImage.Get()->sprite, ButtonOf("Default").unlockedBackground);
}

TEST_F(Outfits, TheCloseButtonFadesThePanelAwayAndTellsTheMenu) {
  Open();
  int closed = 0;
  // The event belongs to the class, not to one panel, so the menu can listen without holding the
  // panel.
  UI_OutfitsPanel::onPanelClosed.Add(Observable::Callback<>::Of(
      &closed, reinterpret_cast<std::uintptr_t>(&closed), [&closed] { ++closed; }));
  engine::GameObject* close = panel.Get()->FindChild("Card/CloseButton");
  ASSERT_NE(close, nullptr);
  Tap(*close);
  Frames(10);
  Tap(*close);  // a press while it fades is not a second close
  // Read about 14 frames after the first press, so the notice does not wait for the full fade
  // allowance below.
  EXPECT_EQ(closed, 1);
  Frames(FADE_FRAMES);
  EXPECT_EQ(panel.Get(), nullptr);
}

// A screen with or without a top inset, the prefab expected for it and where that prefab puts its
// close button. The notch version sets the button 60 units further left.
struct ScreenCase {
  const char* name;
  bool notch;
  const char* panelName;
  float closeX;
};

TEST_F(Outfits, TheMenuSkinsButtonOpensThePanelForTheScreenKind) {
  const std::vector<ScreenCase> cases = {{"plain", false, "SkinsPanel", -40.0f},
                                         {"notch", true, "SkinsPanelNotchAdjusted", -100.0f}};
  for (const ScreenCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Set before the press, because the button chooses between the two prefabs at that moment.
    engine::RunConfig::Set(engine::UiScreen::SAFE_TOP_KEY, c.notch ? "90" : "0");
    auto* menuButton = world.scene.CreateObject("SkinsButton")->AddComponent<Skins::SkinsButtonMainMenu>();
    // The handler is called directly, since this button is a bare object with nothing on screen to
    // tap.
    menuButton->OnSkinsButtonPressed();
    Frames(FADE_FRAMES);
    UI_OutfitsPanel* opened = world.scene.FindObjectOfType<UI_OutfitsPanel>();
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(opened->Object().Name(), c.panelName);
    EXPECT_EQ(opened->_buttons.size(), static_cast<std::size_t>(Skins().SkinsAmount()));
    const auto* close = opened->Object().FindChild("Card/CloseButton")->GetComponent<engine::RectTransform>();
    EXPECT_FLOAT_EQ(close->anchoredPosition.x, c.closeX);
    // Both objects go before the next pass, or the search by type could find the earlier panel
    // again.
    world.scene.DestroyNow(&opened->Object());
    world.scene.DestroyNow(&menuButton->Object());
  }
}

TEST_F(Outfits, TheInLevelButtonCountsCollectedSkinsAndStepsAsideAtTheFirstAim) {
  Record();
  Skins();
  engine::GameObject* canvas = world.scene.CreateObject("Canvas");
  engine::SimplePanel::MakeRootCanvas(*canvas, 0);
  engine::ObjectRef made = engine::Instantiate(LEVEL_BUTTON, canvas);
  ASSERT_NE(made.Get(), nullptr);
  auto* button = made.Get()->GetComponent<Skins::SkinsButton>();
  Frames(2);
  EXPECT_EQ(button->SkinsCountText.Get()->text, "0/6");
  Skins().UnlockSkin(*Skins().GetSkinData("Ninja"), "test", false);
  // No frame is stepped after the unlock, so the count must be refreshed by the unlock itself and
  // not by a later update.
  EXPECT_EQ(button->SkinsCountText.Get()->text, "1/6");

  int pressed = 0;
  GameActions::OnSkinsButtonInGameRoomPressed.Add(Observable::Callback<>::Of(
      &pressed, reinterpret_cast<std::uintptr_t>(&pressed), [&pressed] { ++pressed; }));
  Tap(*made.Get());
  EXPECT_EQ(pressed, 1);

  // An aim raised while the pointer is on the button does not hide it; one elsewhere does, for good.
  engine::Input::QueuePointerDown(CentreOf(*made.Get()));
  Frames(1);
  GameActions::OnInput.Invoke();
  // Only queued here. The release is taken in during the next frames, so the aim above was raised
  // with the pointer still down on the button.
  engine::Input::QueuePointerUp(CentreOf(*made.Get()));
  Frames(20);
  EXPECT_FALSE(button->hiddenInLevel);
  GameActions::OnInput.Invoke();
  Frames(20);
  EXPECT_TRUE(button->hiddenInLevel);
  // The slide ends exactly on its hidden place within the 20 frames.
  EXPECT_FLOAT_EQ(button->buttonTransform.Get()->anchoredPosition.x, Skins::SkinsButton::HIDDEN_X);
}

TEST_F(Outfits, TheInLevelButtonWobblesAfterASecond) {
  Record();
  Skins();
  engine::GameObject* canvas = world.scene.CreateObject("Canvas");
  engine::SimplePanel::MakeRootCanvas(*canvas, 0);
  engine::GameObject* made = engine::Instantiate(LEVEL_BUTTON, canvas);
  // Starts at the resting size, so the maximum moves only if the button grows beyond it.
  float widest = 1.0f;
  // Stops 5 frames short of a second, before the first squish may begin.
  for (int frame = 0; frame < 55; ++frame) {
    Frames(1);
    widest = std::max(widest, made->GetTransform().LocalScale().x);
  }
  EXPECT_FLOAT_EQ(widest, 1.0f) << "still for the first second";
  float narrowest = 1.0f;
  // Runs on to frame 100, about 1.67 s, which takes in the whole first squish. Width and height
  // are tracked apart because the button widens while it flattens.
  for (int frame = 0; frame < 45; ++frame) {
    Frames(1);
    widest = std::max(widest, made->GetTransform().LocalScale().x);
    narrowest = std::min(narrowest, made->GetTransform().LocalScale().y);
  }
  EXPECT_GT(widest, 1.15f);
  EXPECT_LT(narrowest, 0.85f);
  EXPECT_NEAR(made->GetTransform().LocalScale().x, 1.0f, 0.02f) << "back at rest by 1.5 s";
  // Now at frame 120, or 2 s. A first squish at 1 s puts the second at 1.92 s, so it is about 0.08
  // s under way here.
  Frames(20);
  EXPECT_GT(made->GetTransform().LocalScale().x, 1.05f) << "the next squish 0.92 s after the first";
}

}  // namespace
