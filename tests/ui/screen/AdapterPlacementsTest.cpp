#include <cmath>
#include <string>
#include <vector>

#include "core/levels/GameModeDataManager.h"
#include "core/levels/GameProgress.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/SimplePanel.h"
#include "tests/ui/outfits/MenuPanelsFixture.h"
#include "ui/levels/UI_LevelPicker.h"
#include "ui/panels/LoseType.h"
#include "ui/panels/UI_LosePanel.h"
#include "ui/shop/UI_IAPPanel.h"

namespace {

struct Screen {
  int width, height;
};

std::string Named(Screen s) {
  return std::to_string(s.width) + "x" + std::to_string(s.height);
}

// The game's templates with the layout adapters placed in them, built as the menus and the game room
// build them, on screens of several shapes.
class AdapterPlacements : public MenuPanels {
 protected:
  ~AdapterPlacements() override { engine::UiScreen::SetSizeOverride(1080, 1920); }

  engine::GameObject* Open(const std::string& path, Screen screen) {
    engine::UiScreen::SetSizeOverride(screen.width, screen.height);
    Record();
    Skins();
    engine::GameObject* made = engine::Instantiate(path);
    EXPECT_NE(made, nullptr) << path;
    return made;
  }
  void Close(engine::GameObject* made) {
    if (made) world.scene.DestroyNow(made);
  }
  static engine::RectTransform& Rect(engine::GameObject& root, const char* path) {
    engine::GameObject* child = root.FindChild(path);
    EXPECT_NE(child, nullptr) << path;
    return *child->GetComponent<engine::RectTransform>();
  }
  static float ScaleOf(engine::GameObject& root, const char* path) {
    return root.FindChild(path)->GetTransform().LocalScale().x;
  }
};

// A 4:3 screen keeps each panel's full height, 9:16 and narrower screens its full width; a panel that
// measures the screen at its first frame measures it with the switched match.
TEST_F(AdapterPlacements, EveryMenuPanelCanvasFollowsTheScreensShape) {
  struct Case {
    Screen screen;
    float match;
    float shopHeight;  // the coin shop's screen height in canvas units
  };
  const Case cases[] = {{{1080, 1920}, 0, 1920}, {{600, 800}, 1, 1920}, {{450, 1050}, 0, 2520}};
  const char* panels[] = {"Prefabs/UI/SkinsPanel/SkinsPanel", "Prefabs/UI/SkinsPanel/SkinsPanelNotchAdjusted",
                          "Prefabs/UI/UI_IAPPanel",           "Prefabs/UI/UI_IAPPanelNotchAdjusted",
                          "Prefabs/UI/UI_LevelPicker",        "Prefabs/UI/UI_SkinShop"};
  for (const Case& c : cases)
    for (const char* path : panels) {
      SCOPED_TRACE(std::string(path) + " on " + Named(c.screen));
      engine::GameObject* panel = Open(path, c.screen);
      ASSERT_NE(panel, nullptr);
      Frames(1);
      EXPECT_EQ(panel->GetComponent<engine::CanvasScaler>()->matchWidthOrHeight, c.match);
      if (auto* shop = panel->GetComponent<UI_IAPPanel>()) {
        EXPECT_NEAR(shop->ScreenHeight, c.shopHeight, 0.01f);
        EXPECT_NEAR(shop->ScalableContent.Get()->anchoredPosition.y, -c.shopHeight, 0.01f)
            << "the shop starts a whole screen below";
      }
      Close(panel);
    }
}

// With a notch the picker's header moves down under a strip of its own colour, and the list moves with
// it; the slide-in of the top bar leaves the header where the notch put it.
TEST_F(AdapterPlacements, TheLevelPickersHeaderMakesRoomForTheNotch) {
  GameModeDataManager::Instance();
  GameProgress::Instance();
  struct Case {
    const char* safeTop;
    Screen screen;
    float barY, listY;
    bool strip;
    float screenWidth;  // the canvas's width, where the picker slides in from
  };
  const Case cases[] = {{"0", {1080, 1920}, 0, -115, false, 1080},
                        {"120", {1080, 1920}, -90, -205, true, 1080},
                        {"0", {600, 800}, 0, -115, false, 1440},
                        {"120", {600, 800}, -90, -205, true, 1440}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("safe top ") + c.safeTop + " on " + Named(c.screen));
    engine::RunConfig::Set(engine::UiScreen::SAFE_TOP_KEY, c.safeTop);
    engine::GameObject* picker = Open("Prefabs/UI/UI_LevelPicker", c.screen);
    ASSERT_NE(picker, nullptr);
    picker->GetComponent<UI_LevelPicker>()->InitializeLevelPicker(GameMode::Standard);
    Frames(40);
    EXPECT_FLOAT_EQ(Rect(*picker, "TopBar").anchoredPosition.y, 0.0f) << "the bar has slid in";
    EXPECT_FLOAT_EQ(Rect(*picker, "TopBar/Bar").anchoredPosition.y, c.barY);
    EXPECT_EQ(picker->FindChild("TopBar/NotchStrip")->ActiveSelf(), c.strip);
    EXPECT_FLOAT_EQ(Rect(*picker, "Content/Scroll").anchoredPosition.y, c.listY);
    EXPECT_FLOAT_EQ(picker->GetComponent<UI_LevelPicker>()->ScreenWidth, c.screenWidth);
    Close(picker);
  }
}

// The character shown in the chests panel and the lose panels keeps its authored size at the reference
// and on taller screens, and grows up to its limit where the panel has room beside it.
TEST_F(AdapterPlacements, TheCharacterViewsScaleWithTheScreen) {
  struct Case {
    Screen screen;
    float chests, lose;
  };
  // a = screen aspect / 0.5625; a x 1.1 (chests) or a x 1.25 (lose) on narrower screens, a x 1 otherwise.
  const Case cases[] = {{{1080, 1920}, 1.0f, 1.0f},
                        {{1080, 1980}, 1.0667f, 1.2121f},
                        {{450, 1050}, 1.0f, 1.0f},
                        {{600, 800}, 1.1f, 1.25f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(Named(c.screen));
    engine::GameObject* chests = Open("Prefabs/UI/UI_SkinShop", c.screen);
    ASSERT_NE(chests, nullptr);
    Frames(2);
    EXPECT_NEAR(ScaleOf(*chests, "Card/PreviewFrame"), c.chests, 1e-3f);
    Close(chests);
    for (const char* path : {"Prefabs/UI/UI_LosePanel_NoAmmo", "Prefabs/UI/UI_LosePanel_HostageDead"}) {
      SCOPED_TRACE(path);
      engine::GameObject* lose = Open(path, c.screen);
      ASSERT_NE(lose, nullptr);
      lose->GetComponent<UI_LosePanel>()->Initialize(1, LoseType::NoAmmo, [] {});
      Seconds(2.0f);
      EXPECT_NEAR(ScaleOf(*lose, "PlayerRenderer"), 0.8f, 1e-3f) << "the panel's own scale-in is done";
      EXPECT_NEAR(ScaleOf(*lose, "PlayerRenderer/Frame"), c.lose, 1e-3f) << "and left the scaler's alone";
      Close(lose);
    }
  }
}

// The mode pages are laid out at a fixed height: under the menu's canvas no screen shape leaves the
// page viewport shorter than a page's card.
TEST_F(AdapterPlacements, TheModeCarouselShowsWholeCardsOnEveryScreen) {
  GameModeDataManager::Instance();
  GameProgress::Instance();
  for (Screen screen : {Screen{1080, 1920}, Screen{600, 800}, Screen{450, 1050}}) {
    SCOPED_TRACE(Named(screen));
    engine::UiScreen::SetSizeOverride(screen.width, screen.height);
    engine::GameObject* menu = world.scene.CreateObject("Menu");
    engine::SimplePanel::MakeRootCanvas(*menu, 0);
    engine::GameObject* carousel = engine::Instantiate("Prefabs/UI/UI_ModesCarousel", menu);
    ASSERT_NE(carousel, nullptr);
    Frames(2);
    const float viewport = Rect(*carousel, "Pages").Size().y;
    for (const char* card : {"Pages/Content/Page_Standard/Card", "Pages/Content/Page_Gun/Card"})
      EXPECT_GE(viewport, Rect(*carousel, card).Size().y) << card;
    Close(menu);
  }
}

}  // namespace
