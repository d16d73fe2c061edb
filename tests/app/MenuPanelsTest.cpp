#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <string>

#include "app/GameRoomFixture.h"
#include "core/save/DES.h"
#include "core/save/Globals.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/KeyValueSettings.h"
#include "engine/platform/RunConfig.h"
#include "engine/services/AdMediationService.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiScreen.h"
#include "services/consent/RODOPrivacyMenu.h"
#include "services/consent/UserConsentManager.h"
#include "ui/achievements/UI_AchievementPanelController.h"
#include "ui/achievements/UI_CabinetController.h"
#include "ui/achievements/UI_CabinetRewardPanelController.h"
#include "ui/gym/UI_Gym.h"
#include "ui/levels/UI_LevelPicker.h"
#include "ui/menu/GameModePanelButton.h"
#include "ui/menu/GameModePanelController.h"
#include "ui/menu/MainMenuController.h"
#include "ui/menu/TopMenuBehaviour.h"
#include "ui/modes/ScrollSnapRectExtended.h"
#include "ui/modes/UI_ScrollElement.h"
#include "ui/modes/UI_ScrollText.h"
#include "ui/options/OptionsPanelController.h"
#include "ui/outfits/UI_OutfitButton.h"
#include "ui/outfits/UI_OutfitsPanel.h"
#include "ui/panels/UI_NewLevelsSoon.h"
#include "ui/shop/UI_IAPPanel.h"

namespace {

// Canvas pixels of the menu's buttons on the 1080x1920 canvas.
constexpr engine::Vec2 PLAY{540.0f, 1101.0f};
constexpr engine::Vec2 MODES{295.0f, 1450.0f};
constexpr engine::Vec2 OUTFITS{785.0f, 1450.0f};
constexpr engine::Vec2 ACHIEVEMENTS{540.0f, 1450.0f};
constexpr engine::Vec2 GYM{540.0f, 1690.0f};
constexpr engine::Vec2 COINS{200.0f, 95.0f};
constexpr engine::Vec2 GEMS{530.0f, 95.0f};
constexpr engine::Vec2 OPTIONS{968.0f, 95.0f};
// The mode panel's entries, top to bottom, and the new-levels-soon panel's menu button.
constexpr engine::Vec2 MODE_ENTRY[] = {{540.0f, 710.0f}, {540.0f, 1050.0f}, {540.0f, 1390.0f}};
constexpr engine::Vec2 OUTFITS_CLOSE{980.0f, 540.0f};
constexpr engine::Vec2 SOON_MENU_BUTTON{540.0f, 1190.0f};
// The level picker's second tile.
constexpr engine::Vec2 SECOND_TILE{540.0f, 552.0f};
// The options panel's way to the privacy menu, and the privacy menu's middle button.
constexpr engine::Vec2 PRIVACY_SETTINGS{540.0f, 1420.0f};
constexpr engine::Vec2 WITHDRAW{540.0f, 1202.0f};

// The number of levels in each world of a shipped mode catalogue.
std::vector<int> WorldSizes(const std::string& mode) {
  std::ifstream in(std::string(TS_SOURCE_DIR) + "/data/Resources/GameModes/" + mode + ".json");
  const auto catalogue = nlohmann::json::parse(in);
  std::vector<int> sizes;
  for (const auto& world : catalogue["worldsData"]) sizes.push_back(static_cast<int>(world["levels"].size()));
  return sizes;
}

int LevelsOf(const std::string& mode) {
  int total = 0;
  for (int size : WorldSizes(mode)) total += size;
  return total;
}

// The game booted as a returning player starts it (no --play), to the menu.
class MenuPanels : public GameRoomRun {
 protected:
  static PlayerData ReturningPlayer() {
    PlayerData returning;
    returning.gameRuns = 1;  // the first start goes straight to a level
    return returning;
  }
  // The boot reads `returning`, the record an earlier run left.
  void BootToMenu(const PlayerData& returning = ReturningPlayer()) {
    ASSERT_TRUE(engine::DataFolder::WriteFileAtomic(
        "userPreferences.dat",
        DES::EncryptToBase64(UserPreferences::ToJson(returning), UserPreferences::DESKey)));
    engine::LaunchOptions options;
    options.headless = true;
    ASSERT_TRUE(Game::Start(world.scene, options));
    ASSERT_TRUE(FramesUntil([] { return engine::SceneManager::ActiveSceneName() == "MainMenu"; }));
    world.Frames(30);
  }

  // The menu on a screen of that size, once the first level is won (so the trophy shows).
  const MainMenuController* BootToMenuOn(int width, int height) {
    engine::UiScreen::SetSizeOverride(width, height);
    WriteProgress(GameMode::Standard, 2);
    BootToMenu();
    return world.scene.FindObjectOfType<MainMenuController>();
  }

  // A progress file from an earlier run: every level before `open` won with 3 stars, `open` playable.
  void WriteProgress(GameMode mode, int open) {
    engine::OrderedJson levels = engine::OrderedJson::array();
    for (int id = 1; id <= open; ++id)
      levels.push_back({{"absoluteLevelId", id}, {"levelScore", id < open ? 3 : 0}, {"isLocked", false}});
    const std::string name = "pgrs_" + std::to_string(static_cast<int>(mode)) + ".bin";
    ASSERT_TRUE(EncryptedFile::WriteFile(name, engine::OrderedJson{{"LevelsCompleted", levels}}.dump()));
  }

  template <class T>
  bool Open() const {
    return world.scene.FindObjectOfType<T>() != nullptr;
  }
  engine::CanvasGroup* MenuButtons() const {
    const MainMenuController* menu = world.scene.FindObjectOfType<MainMenuController>();
    return menu ? menu->buttonsCanvasGroup.Get() : nullptr;
  }
  // The text of the mode panel's entry for `mode`: its worlds, or the stars it still needs.
  std::string EntryText(GameMode mode, bool needed) const {
    for (const GameModePanelButton* entry : world.scene.FindObjectsOfType<GameModePanelButton>()) {
      if (entry->gameMode != mode) continue;
      const engine::Text* text = (needed ? entry->starsToUnlockText : entry->allStarsText).Get();
      return text ? text->text : "(no text)";
    }
    return "(no entry)";
  }
  void Back() {
    engine::Input::QueueBack();
    world.Frames(40);
  }
  void ExpectLevel(GameMode mode, int absoluteLevelId) {
    ASSERT_TRUE(FramesUntil([this] { return InLevel(); })) << "never reached the game room";
    EXPECT_EQ(Controller()->CurrentLevelID(), absoluteLevelId);
    ASSERT_TRUE(Globals::Instance()->gameData.has_value());
    EXPECT_EQ(Globals::Instance()->gameData->Mode(), mode);
  }
};

template <class T>
std::size_t CountOf(const engine::Scene& scene) {
  return scene.FindObjectsOfType<T>().size();
}

struct PanelCase {
  const char* name;
  engine::Vec2 button;
  std::size_t (*count)(const engine::Scene&);  // the panels of the button's kind on show
  bool closesOnBackKey = true;                 // the outfits panel closes by its own button only
};

class PanelButtons : public MenuPanels, public ::testing::WithParamInterface<int> {};

const PanelCase PANEL_CASES[] = {
    {"modes", MODES, CountOf<GameModePanelController>},
    {"outfits", OUTFITS, CountOf<Skins::UI_OutfitsPanel>, false},
    {"coins", COINS, CountOf<UI_IAPPanel>},
    {"gems", GEMS, CountOf<UI_IAPPanel>},
    {"options", OPTIONS, CountOf<OptionsPanelController>},
};

TEST_P(PanelButtons, EachButtonOpensItsPanelAndThePanelClosesBackToTheMenu) {
  const PanelCase& c = PANEL_CASES[GetParam()];
  BootToMenu();
  Tap(c.button);
  world.Frames(60);
  ASSERT_EQ(c.count(world.scene), 1u) << c.name << " opens one panel per press";
  if (c.closesOnBackKey) {
    Back();
  } else {
    Tap(OUTFITS_CLOSE);
    world.Frames(40);
  }
  EXPECT_EQ(c.count(world.scene), 0u) << c.name << " panel is gone";
  EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "MainMenu");
  // The menu answers again: the same button opens the panel a second time.
  Tap(c.button);
  world.Frames(40);
  EXPECT_EQ(c.count(world.scene), 1u) << c.name << " opens again";
}

INSTANTIATE_TEST_SUITE_P(Menu, PanelButtons, ::testing::Range(0, static_cast<int>(std::size(PANEL_CASES))),
                         [](const auto& info) { return std::string(PANEL_CASES[info.param].name); });

TEST_F(MenuPanels, TheButtonsFadeOutUnderTheOutfitsPanelAndBackWhenItCloses) {
  BootToMenu();
  ASSERT_NE(MenuButtons(), nullptr);
  Tap(OUTFITS);
  world.Frames(40);
  EXPECT_FLOAT_EQ(MenuButtons()->alpha, 0.0f);
  EXPECT_FALSE(MenuButtons()->interactable) << "hidden buttons take no taps";
  world.Frames(20);
  Tap(OUTFITS_CLOSE);
  world.Frames(40);
  EXPECT_FLOAT_EQ(MenuButtons()->alpha, 1.0f);
  EXPECT_TRUE(MenuButtons()->interactable);
}

class NewPlayerButtons : public MenuPanels, public ::testing::WithParamInterface<int> {};

// Until the first Standard level is won the achievements and coins-for-advertisement buttons stay out of
// the way.
TEST_P(NewPlayerButtons, TheAchievementsAndCoinsForAdsButtonsShowOnlyOnceTheFirstLevelIsBehindThePlayer) {
  const int open = GetParam();
  WriteProgress(GameMode::Standard, open);
  BootToMenu();
  const MainMenuController* menu = world.scene.FindObjectOfType<MainMenuController>();
  ASSERT_NE(menu, nullptr);
  for (const engine::GameObject* button : {menu->coinsForAdsButton.Get(), menu->achievmentsButton.Get()}) {
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->ActiveInHierarchy(), open > 1) << button->Name();
  }
  if (open > 1) Picture("menu");
}

TEST_F(MenuPanels, TheTrophyOpensOneAchievementsPanelAndTheBackKeyClosesIt) {
  WriteProgress(GameMode::Standard, 2);
  BootToMenu();
  Tap(ACHIEVEMENTS);
  world.Frames(60);
  ASSERT_EQ(CountOf<UI_AchievementPanelController>(world.scene), 1u);
  Back();
  world.Frames(40);
  EXPECT_EQ(CountOf<UI_AchievementPanelController>(world.scene), 0u);
  EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "MainMenu");
}

INSTANTIATE_TEST_SUITE_P(Menu, NewPlayerButtons, ::testing::Values(1, 2),
                         [](const auto& info) { return "level" + std::to_string(info.param) + "Open"; });

// The open shop covers the top bar, so its second press comes through the bar's own operation.
TEST_F(MenuPanels, TheCoinButtonOpensTheShopAndClosesItOnTheSecondPress) {
  BootToMenu();
  Tap(COINS);
  world.Frames(40);
  ASSERT_EQ(world.scene.FindObjectsOfType<UI_IAPPanel>().size(), 1u);
  TopMenuBehaviour* bar = world.scene.FindObjectOfType<TopMenuBehaviour>();
  ASSERT_NE(bar, nullptr);
  bar->CoinButtonPressed();
  world.Frames(40);
  EXPECT_FALSE(Open<UI_IAPPanel>());
}

struct PlayCase {
  const char* name;
  GameMode mode;
  int entry;  // the mode panel's entry, or -1 for the carousel's play button
};

class PlayFlow : public MenuPanels, public ::testing::WithParamInterface<PlayCase> {};

// The first world of Standard and of Grenades won: each mode's next level is its second world's first,
// and Gun (one world needed) and Grenades (two) are open; Gun starts at its first level.
TEST_P(PlayFlow, PlayGoesToTheGameRoomOfTheModesNextLevel) {
  const PlayCase c = GetParam();
  const int standardNext = WorldSizes("Standard")[0] + 1;
  WriteProgress(GameMode::Standard, standardNext);
  const int grenadesNext = WorldSizes("Grenades")[0] + 1;
  WriteProgress(GameMode::Grenades, grenadesNext);
  BootToMenu();
  if (c.entry < 0) {
    // The carousel's page of the mode, then its play button.
    ScrollSnapRectExtended* pages = world.scene.FindObjectOfType<ScrollSnapRectExtended>();
    ASSERT_NE(pages, nullptr);
    pages->LerpToPage(static_cast<int>(c.mode) - 1);
    world.Frames(60);
    Tap(PLAY);
  } else {
    Tap(MODES);
    world.Frames(40);
    Tap(MODE_ENTRY[c.entry]);
  }
  const int expected = c.mode == GameMode::Standard   ? standardNext
                       : c.mode == GameMode::Grenades ? grenadesNext
                                                      : 1;
  ExpectLevel(c.mode, expected);
  EXPECT_EQ(engine::KeyValueSettings::GetInt("the_game_is_open_in_the_menu"), c.entry < 0 ? 1 : 0)
      << "only the carousel's play button marks the game as opened from the menu";
}

INSTANTIATE_TEST_SUITE_P(Menu, PlayFlow,
                         ::testing::Values(PlayCase{"carousel", GameMode::Standard, -1},
                                           PlayCase{"carouselGun", GameMode::Gun, -1},
                                           PlayCase{"carouselGrenades", GameMode::Grenades, -1},
                                           PlayCase{"panelStandard", GameMode::Standard, 0},
                                           PlayCase{"panelGun", GameMode::Gun, 1},
                                           PlayCase{"panelGrenades", GameMode::Grenades, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MenuPanels, TheModePanelShowsTheStarsALockedModeStillNeedsAndUnlocksAnOpenOne) {
  WriteProgress(GameMode::Standard, WorldSizes("Standard")[0] + 1);
  BootToMenu();
  ASSERT_TRUE(ProgressOnDisk(GameMode::Gun).is_null() ||
              ProgressOnDisk(GameMode::Gun)["LevelsCompleted"][0]["isLocked"] == true);
  Tap(MODES);
  world.Frames(40);
  Picture("menu-mode-panel");
  EXPECT_EQ(EntryText(GameMode::Gun, false), "0/" + std::to_string(WorldSizes("Gun").size()));
  EXPECT_EQ(ProgressOnDisk(GameMode::Gun)["LevelsCompleted"][0]["isLocked"], false)
      << "the open entry unlocked the first Gun level on disk";
  EXPECT_EQ(EntryText(GameMode::Grenades, true), "1") << "Grenades needs two worlds; one is won";
  Tap(MODE_ENTRY[2]);
  world.Frames(30);
  EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "MainMenu") << "a locked entry does nothing";
}

class NoFurtherLevel : public MenuPanels, public ::testing::WithParamInterface<int> {};

// Every Standard level won: the play button and the panel's entry show the new-levels-soon panel,
// whose menu button fades it away in the menu.
TEST_P(NoFurtherLevel, AModeWithNothingLeftShowsTheNewLevelsSoonPanel) {
  WriteProgress(GameMode::Standard, LevelsOf("Standard") + 1);
  BootToMenu();
  if (GetParam() < 0) {
    Tap(PLAY);
  } else {
    Tap(MODES);
    world.Frames(40);
    Tap(MODE_ENTRY[0]);
  }
  world.Frames(60);
  EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "MainMenu");
  ASSERT_TRUE(Open<UI_NewLevelsSoon>());
  EXPECT_FALSE(Globals::Instance()->gameData.has_value());
  if (GetParam() < 0) Picture("menu-new-levels-soon");
  Tap(SOON_MENU_BUTTON);
  world.Frames(60);
  EXPECT_FALSE(Open<UI_NewLevelsSoon>()) << "in the menu the panel fades out and is gone";
  EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "MainMenu");
}

INSTANTIATE_TEST_SUITE_P(Menu, NoFurtherLevel, ::testing::Values(-1, 0),
                         [](const auto& info) { return std::string(info.param < 0 ? "carousel" : "panel"); });

// With every level open the play button leads to the level picker of the mode instead.
TEST_F(MenuPanels, WithEveryLevelOpenPlayOpensThePickerWhoseTilesStartTheirLevel) {
  BootToMenu();
  Globals::Instance()->UnlockAll = true;
  Tap(PLAY);
  world.Frames(40);
  ASSERT_TRUE(Open<UI_LevelPicker>());
  Picture("menu-level-picker");
  EXPECT_EQ(engine::KeyValueSettings::GetInt("the_game_is_open_in_the_menu"), 1);
  EXPECT_FALSE(Globals::Instance()->gameData.has_value());
  Tap(SECOND_TILE);
  ExpectLevel(GameMode::Standard, 2);
}

}  // namespace

namespace {

class GymEntry : public MenuPanels, public ::testing::WithParamInterface<bool> {
 protected:
  ~GymEntry() override { engine::RunConfig::Set("gym.enabled", "false"); }
};

// The gym entry exists only while the gym is switched on, and then opens the gym screen.
TEST_P(GymEntry, TheGymButtonOpensTheGymOnlyWhileTheGymIsSwitchedOn) {
  const bool on = GetParam();
  engine::RunConfig::Set("gym.enabled", on ? "true" : "false");
  PlayerData returning = ReturningPlayer();
  returning.gymUnlocked = true;
  ASSERT_NO_FATAL_FAILURE(BootToMenu(returning));
  const MainMenuController* menu = world.scene.FindObjectOfType<MainMenuController>();
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(menu->gymButton.Get() != nullptr, on);
  if (on) Picture("menu-gym-on");
  Tap(GYM);
  world.Frames(40);
  EXPECT_EQ(CountOf<UI_Gym>(world.scene), on ? 1u : 0u);
  if (on) Picture("menu-gym-screen");
}

INSTANTIATE_TEST_SUITE_P(Menu, GymEntry, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "On" : "Off"; });

// Sets a run setting for one test and puts the default back.
class SettingFor {
 public:
  SettingFor(const char* key, const std::string& value) : key(key) { engine::RunConfig::Set(key, value); }
  ~SettingFor() { engine::RunConfig::Set(key, "0"); }

 private:
  const char* key;
};

// Where the pointer finds an element's corners: output pixels as canvas pixels.
std::array<engine::Vec2, 4> PointerCorners(const engine::GameObject& object) {
  engine::Vec2 corners[4];
  object.GetComponent<engine::RectTransform>()->ScreenCorners(corners);
  const float sx = 1080.0f / static_cast<float>(engine::UiScreen::Width());
  const float sy = 1920.0f / static_cast<float>(engine::UiScreen::Height());
  std::array<engine::Vec2, 4> out;
  for (int i = 0; i < 4; ++i) out[i] = {corners[i].x * sx, corners[i].y * sy};
  return out;
}

engine::Vec2 Centre(const engine::GameObject& object) {
  const auto corners = PointerCorners(object);
  return {(corners[0].x + corners[2].x) / 2.0f, (corners[0].y + corners[2].y) / 2.0f};
}

class NotchedMenu : public MenuPanels, public ::testing::WithParamInterface<const char*> {};

// A notch moves the menu's logo to its notch height and its top bar down, and drops the mode panel's bar
// below a strip of its colour; every other element of the menu stays where the scene file puts it.
TEST_P(NotchedMenu, TheNotchMovesOnlyTheLogoTheTopBarAndTheModePanelsBar) {
  const bool notch = std::string(GetParam()) != "0";
  const SettingFor safeTop(engine::UiScreen::SAFE_TOP_KEY, GetParam());
  BootToMenu();
  const MainMenuController* menu = world.scene.FindObjectOfType<MainMenuController>();
  ASSERT_NE(menu, nullptr);
  std::ifstream in(std::string(TS_SOURCE_DIR) + "/data/Resources/Scenes/MainMenu.json");
  const auto scene = nlohmann::json::parse(in);
  int checked = 0;
  for (const auto& element : scene["objects"][0]["children"]) {
    const std::string name = element["name"];
    const engine::GameObject* live = menu->Object().FindChild(name);
    if (!live) continue;  // the gym entry leaves with the gym switched off
    for (const auto& component : element.value("components", nlohmann::json::array())) {
      if (component["type"] != "RectTransform" || !component.contains("anchoredPosition")) continue;
      engine::Vec2 expected{component["anchoredPosition"][0], component["anchoredPosition"][1]};
      if (notch && name == "Logo") expected.y = -342.0f;
      if (notch && name == "TopBar") expected.y -= 90.0f;
      const engine::Vec2 at = live->GetComponent<engine::RectTransform>()->anchoredPosition;
      EXPECT_FLOAT_EQ(at.x, expected.x) << name;
      EXPECT_FLOAT_EQ(at.y, expected.y) << name;
      ++checked;
    }
  }
  EXPECT_GE(checked, 3) << "the logo, the buttons and the top bar were compared";

  Tap(MODES);
  world.Frames(60);
  const GameModePanelController* panel = world.scene.FindObjectOfType<GameModePanelController>();
  ASSERT_NE(panel, nullptr);
  const engine::GameObject* bar = panel->Object().FindChild("TopBar/Bar");
  const engine::GameObject* strip = panel->Object().FindChild("TopBar/NotchStrip");
  ASSERT_TRUE(bar && strip) << "the mode panel's bar stands apart from its notch strip";
  EXPECT_FLOAT_EQ(bar->GetComponent<engine::RectTransform>()->anchoredPosition.y, notch ? -90.0f : 0.0f);
  EXPECT_EQ(strip->ActiveSelf(), notch);
}

INSTANTIATE_TEST_SUITE_P(Menu, NotchedMenu, ::testing::Values("0", "120"),
                         [](const auto& info) { return std::string("safeTop") + info.param; });

struct MenuShape {
  int width, height;
  float match;  // 0 keeps the canvas's width, 1 its height
};

class MenuOnScreen : public MenuPanels, public ::testing::WithParamInterface<MenuShape> {};

// On a 4:3 screen the menu and its panels keep their full height and on a tall one their full width: every
// button stays on the screen and answers a tap where it is drawn.
TEST_P(MenuOnScreen, TheMenuAndItsPanelsFitTheScreenAndTheirButtonsAnswer) {
  const MenuShape shape = GetParam();
  const MainMenuController* menu = BootToMenuOn(shape.width, shape.height);
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(menu->GetComponent<engine::CanvasScaler>()->matchWidthOrHeight, shape.match);
  const char* buttons[] = {"Buttons/Modes", "Buttons/Outfits", "Buttons/Achievements", "TopBar/Options",
                           "UI_ModesCarousel"};
  for (const char* path : buttons) {
    const engine::GameObject* button = menu->Object().FindChild(path);
    ASSERT_NE(button, nullptr) << path;
    for (const engine::Vec2& corner : PointerCorners(*button)) {
      EXPECT_GE(corner.x, -0.5f) << path;
      EXPECT_LE(corner.x, 1080.5f) << path;
      EXPECT_GE(corner.y, -0.5f) << path;
      EXPECT_LE(corner.y, 1920.5f) << path;
    }
  }
  const engine::Vec2 modes = Centre(*menu->Object().FindChild("Buttons/Modes"));
  const engine::Vec2 options = Centre(*menu->Object().FindChild("TopBar/Options"));
  Tap(modes);
  world.Frames(60);
  const GameModePanelController* panel = world.scene.FindObjectOfType<GameModePanelController>();
  ASSERT_NE(panel, nullptr) << "the mode button answers where it is drawn";
  EXPECT_EQ(panel->GetComponent<engine::CanvasScaler>()->matchWidthOrHeight, shape.match);
  Back();
  Tap(options);
  world.Frames(60);
  const OptionsPanelController* optionsPanel = world.scene.FindObjectOfType<OptionsPanelController>();
  ASSERT_NE(optionsPanel, nullptr) << "the options button answers where it is drawn";
  EXPECT_EQ(optionsPanel->GetComponent<engine::CanvasScaler>()->matchWidthOrHeight, shape.match);
}

INSTANTIATE_TEST_SUITE_P(Menu, MenuOnScreen,
                         ::testing::Values(MenuShape{1080, 1920, 0}, MenuShape{600, 800, 1},
                                           MenuShape{450, 1050, 0}),
                         [](const auto& info) {
                           return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

// A drag across the menu's pages snaps to the next mode: its name fades in over the pages, and a mode the
// player has not the stars for keeps its play button shut; dragged back, the first mode plays again.
TEST_F(MenuPanels, DraggingThePagesSnapsToAModeAndALockedModeDoesNotPlay) {
  BootToMenu();
  const ScrollSnapRectExtended* pages = world.scene.FindObjectOfType<ScrollSnapRectExtended>();
  const UI_ScrollText* title = world.scene.FindObjectOfType<UI_ScrollText>();
  ASSERT_TRUE(pages && title);
  const UI_ScrollElement* gun = nullptr;
  for (const UI_ScrollElement* element : world.scene.FindObjectsOfType<UI_ScrollElement>())
    if (element->gameMode == GameMode::Gun) gun = element;
  ASSERT_NE(gun, nullptr);
  auto drag = [this](float fromX, float toX) {
    engine::Input::QueuePointerDown({fromX, 900.0f});
    world.Frames(1);
    for (int step = 1; step <= 40; ++step) {
      engine::Input::QueuePointerMove({fromX + (toX - fromX) * static_cast<float>(step) / 40.0f, 900.0f});
      world.Frames(1);
    }
    engine::Input::QueuePointerUp({toX, 900.0f});
    world.Frames(90);
  };

  drag(900.0f, 180.0f);
  EXPECT_EQ(pages->CurrentPage(), 1);
  EXPECT_EQ(title->_textComponent->GetText(), "Flaming\nFists");
  EXPECT_FLOAT_EQ(title->_textComponent->color.a, 1.0f) << "the name has faded back in";
  ASSERT_NE(gun->button.Get(), nullptr);
  EXPECT_FALSE(gun->button->interactable) << "no stars yet for the second mode";
  Tap(PLAY);
  world.Frames(60);
  EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "MainMenu");

  drag(180.0f, 900.0f);
  EXPECT_EQ(pages->CurrentPage(), 0);
  EXPECT_EQ(title->_textComponent->GetText(), "Punch\nThem");
  Tap(PLAY);
  ExpectLevel(GameMode::Standard, 1);
}

// A skin bought in the menu's outfits panel costs its price once, is worn at once and is what the record
// on disk says for the next start.
TEST_F(MenuPanels, BuyingAnOutfitInTheMenuSpendsItsPriceOnceAndWearsIt) {
  PlayerData returning = ReturningPlayer();
  returning.money = 600;
  BootToMenu(returning);
  Tap(OUTFITS);
  world.Frames(60);
  Skins::UI_OutfitButton* blue = nullptr;  // priced 500
  for (Skins::UI_OutfitButton* button : world.scene.FindObjectsOfType<Skins::UI_OutfitButton>())
    if (button->skinData && button->skinData->id == "Blue") blue = button;
  ASSERT_NE(blue, nullptr);
  const engine::Vec2 at = Centre(blue->Object());
  Tap(at);
  world.Frames(40);
  Tap(at);  // owned now: worn again, not bought again
  world.Frames(40);
  EXPECT_EQ(Record().money, 100);
  EXPECT_EQ(Record().equipedSkinId, "Blue");
  EXPECT_TRUE(blue->isActive);
  const PlayerData saved = RecordOnDisk();
  EXPECT_EQ(saved.money, 100);
  EXPECT_EQ(saved.equipedSkinId, "Blue");
  EXPECT_EQ(std::count(saved.unlockedSkinsIds.begin(), saved.unlockedSkinsIds.end(), "Blue"), 1);
}

// The shop's gems button, opened from the menu's coin button, pays its gem only when the advertisement
// reports the reward: one closed early pays nothing, one watched pays one gem and the record on disk keeps
// it.
TEST_F(MenuPanels, TheShopsGemsButtonPaysOnlyOnTheRewardNotice) {
  BootToMenu();
  Tap(COINS);
  world.Frames(40);
  const UI_IAPPanel* shop = world.scene.FindObjectOfType<UI_IAPPanel>();
  ASSERT_NE(shop, nullptr);
  const engine::GameObject* gems = shop->Object().FindChild("Content/Sheet/GemsOffer/WatchButton");
  ASSERT_NE(gems, nullptr);
  const int before = Record().gems;
  struct Case {
    engine::AdMediationService::Outcome outcome;
    int paid;
  };
  int expected = before;
  for (const Case c : {Case{engine::AdMediationService::Outcome::Closed, 0},
                       Case{engine::AdMediationService::Outcome::Watched, 1}}) {
    ASSERT_TRUE(FramesUntil([gems] { return gems->GetComponent<engine::Button>()->IsInteractable(); }))
        << "an advertisement is ready";
    engine::AdMediationService::QueueOutcome(c.outcome);
    Tap(Centre(*gems));
    EXPECT_EQ(Record().gems, expected) << "nothing on the press itself";
    if (engine::AdMediationService::IsAdShowing()) engine::AdMediationService::CloseShownAd();
    world.Frames(30);
    expected += c.paid;
    EXPECT_EQ(Record().gems, expected);
    EXPECT_EQ(RecordOnDisk().gems, expected);
  }
}

// The privacy menu, reached from the menu's options, withdraws the agreement a player gave in an earlier
// run: the ad service hears of it and the record on disk keeps it.
TEST_F(MenuPanels, ThePrivacyMenuFromTheOptionsWithdrawsConsentAndTellsTheAdService) {
  // What the earlier run's accepted consent question left: the stored answer and the record's flag.
  engine::KeyValueSettings::SetInt(UserConsentManager::PlayerPrefsConsentKey, 1);
  PlayerData consented = ReturningPlayer();
  consented.RODOAccepted = true;
  BootToMenu(consented);
  ASSERT_TRUE(engine::AdMediationService::HasUserConsent())
      << "the boot told the ad service of the agreement";
  Tap(OPTIONS);
  world.Frames(60);
  ASSERT_TRUE(Open<OptionsPanelController>());
  Tap(PRIVACY_SETTINGS);
  world.Frames(30);
  ASSERT_NE(world.scene.FindObjectOfType<RODOPrivacyMenu>(), nullptr);
  Tap(WITHDRAW);
  world.Frames(30);
  EXPECT_FALSE(Record().RODOAccepted);
  EXPECT_FALSE(engine::AdMediationService::HasUserConsent());
  EXPECT_FALSE(RecordOnDisk().RODOAccepted);
}

// An element's box in pointer pixels of the 1080x1920 canvas, y down.
struct Box {
  float left, top, right, bottom;
  bool Overlaps(const Box& other) const {
    return left < other.right && other.left < right && top < other.bottom && other.top < bottom;
  }
};

Box BoxOf(const engine::GameObject& object) {
  const auto corners = PointerCorners(object);
  Box box{corners[0].x, corners[0].y, corners[0].x, corners[0].y};
  for (const engine::Vec2& corner : corners) {
    box.left = std::min(box.left, corner.x);
    box.right = std::max(box.right, corner.x);
    box.top = std::min(box.top, corner.y);
    box.bottom = std::max(box.bottom, corner.y);
  }
  return box;
}

struct AchievementsShape {
  const char* name;
  int width, height;
  const char* safeTop;
};

class AchievementsOnScreen : public MenuPanels, public ::testing::WithParamInterface<AchievementsShape> {};

// The achievements panel keeps the menu's top bar in sight on every screen and below a notch: its header
// hangs under the bar, its close button stays off the options gear, its body runs from the header to the
// foot of the screen, and the close button answers where it is drawn.
TEST_P(AchievementsOnScreen, ThePanelSitsUnderTheTopBarAndFillsTheScreenBelowIt) {
  const AchievementsShape shape = GetParam();
  const SettingFor safeTop(engine::UiScreen::SAFE_TOP_KEY, shape.safeTop);
  const MainMenuController* menu = BootToMenuOn(shape.width, shape.height);
  ASSERT_NE(menu, nullptr);
  const Box bar = BoxOf(*menu->Object().FindChild("TopBar"));
  const Box gear = BoxOf(*menu->Object().FindChild("TopBar/Options"));
  Tap(Centre(*menu->Object().FindChild("Buttons/Achievements")));
  world.Frames(60);  // the opening movements are over
  const UI_AchievementPanelController* panel = world.scene.FindObjectOfType<UI_AchievementPanelController>();
  ASSERT_NE(panel, nullptr) << "the trophy answers where it is drawn";
  EXPECT_EQ(panel->GetComponent<engine::CanvasScaler>()->matchWidthOrHeight,
            menu->GetComponent<engine::CanvasScaler>()->matchWidthOrHeight);
  const engine::GameObject* close = panel->Object().FindChild("Top/Header/CloseButton");
  const engine::GameObject* header = panel->Object().FindChild("Top/Header/Back");
  ASSERT_TRUE(close && header && panel->ScalableContent.Get());
  const Box closeBox = BoxOf(*close);
  const Box headerBox = BoxOf(*header);
  const Box body = BoxOf(panel->ScalableContent.Get()->Object());

  EXPECT_FALSE(closeBox.Overlaps(gear)) << "the close button covers the options gear";
  EXPECT_GE(headerBox.top, bar.bottom - 0.5f) << "the header covers the menu's top bar";
  EXPECT_GE(closeBox.top, -0.5f);
  EXPECT_LE(closeBox.right, 1080.5f);
  EXPECT_LE(body.top, headerBox.bottom) << "a gap between the header and the body";
  EXPECT_GE(body.top, headerBox.top);
  EXPECT_GE(body.left, -0.5f);
  EXPECT_LE(body.right, 1080.5f);
  EXPECT_LE(body.bottom, 1920.5f) << "the body runs off the screen";
  EXPECT_GE(body.bottom, 1920.0f - 60.0f) << "the body stops short of the foot of the screen";

  Tap({(closeBox.left + closeBox.right) / 2.0f, (closeBox.top + closeBox.bottom) / 2.0f});
  world.Frames(40);
  EXPECT_EQ(CountOf<UI_AchievementPanelController>(world.scene), 0u) << "the close button answers";
}

INSTANTIATE_TEST_SUITE_P(Menu, AchievementsOnScreen,
                         ::testing::Values(AchievementsShape{"phone", 1080, 1920, "0"},
                                           AchievementsShape{"tall", 412, 960, "0"},
                                           AchievementsShape{"wide", 720, 960, "0"},
                                           AchievementsShape{"notch", 1080, 1920, "120"},
                                           AchievementsShape{"tallNotch", 412, 960, "120"}),
                         [](const auto& info) { return std::string(info.param.name); });

struct OpeningCase {
  const char* name;
  int width, height;
  float screenWidth;  // the canvas's width: the body starts just off its right edge
};

class AchievementsOpening : public MenuPanels, public ::testing::WithParamInterface<OpeningCase> {};

// The panel opens moving: the body slides in from beyond the canvas's right edge, the header comes down
// from above and the backdrop darkens, and all three come to rest within a second.
TEST_P(AchievementsOpening, TheBodySlidesInTheHeaderComesDownAndTheBackdropDarkens) {
  const OpeningCase c = GetParam();
  const MainMenuController* menu = BootToMenuOn(c.width, c.height);
  ASSERT_NE(menu, nullptr);
  Tap(Centre(*menu->Object().FindChild("Buttons/Achievements")));
  world.Frames(4);
  const UI_AchievementPanelController* panel = world.scene.FindObjectOfType<UI_AchievementPanelController>();
  ASSERT_NE(panel, nullptr);
  ASSERT_TRUE(panel->ScalableContent.Get() && panel->TopPanel.Get() && panel->ShadowPanel.Get());
  EXPECT_FLOAT_EQ(panel->ScreenWidth, c.screenWidth);
  const float bodyX = panel->ScalableContent.Get()->anchoredPosition.x;
  const float headerY = panel->TopPanel.Get()->anchoredPosition.y;
  const float shade = panel->ShadowPanel.Get()->alpha;
  EXPECT_GT(bodyX, 0.0f);
  EXPECT_LT(bodyX, c.screenWidth);
  EXPECT_GT(headerY, 0.0f);
  EXPECT_LT(headerY, UI_AchievementPanelController::HEADER_HIDDEN_Y);
  EXPECT_GT(shade, 0.0f);
  EXPECT_LT(shade, 1.0f);

  world.Frames(60);
  EXPECT_FLOAT_EQ(panel->ScalableContent.Get()->anchoredPosition.x, 0.0f);
  EXPECT_FLOAT_EQ(panel->TopPanel.Get()->anchoredPosition.y, 0.0f);
  EXPECT_FLOAT_EQ(panel->ShadowPanel.Get()->alpha, 1.0f);
}

INSTANTIATE_TEST_SUITE_P(Menu, AchievementsOpening,
                         ::testing::Values(OpeningCase{"phone", 1080, 1920, 1080.0f},
                                           OpeningCase{"wide", 720, 960, 1440.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

// The achievements screen's pop-ups: the cabinet's info and reward panels, opened from the cabinet on
// the open achievements panel, and the trophies view.
enum class PopUp { CabinetInfo, CabinetReward, Trophies };

struct PopUpCase {
  const char* name;
  PopUp popUp;
  const char* canvasName;
  const char* card;   // the element that carries the panel's content
  const char* close;  // its close button
  bool overTopBar;    // drawn over the menu's top bar, whose buttons stay in sight around it
};

class AchievementPopUpsOnScreen
    : public MenuPanels,
      public ::testing::WithParamInterface<std::tuple<PopUpCase, AchievementsShape>> {
 protected:
  engine::GameObject* OpenPopUp(PopUp popUp, UI_CabinetController& cabinet) {
    switch (popUp) {
      case PopUp::CabinetInfo:
        cabinet.OnInfoPressed();
        break;
      case PopUp::CabinetReward:
        if (const engine::Template* prefab = cabinet.cabinetRewardPanelPrefab.Get()) {
          engine::GameObject* made = engine::Instantiate(*prefab);
          if (auto* panel = made ? made->GetComponent<UI_CabinetRewardPanelController>() : nullptr)
            panel->InitializePanel(*cabinet.cabinetData);
        }
        break;
      case PopUp::Trophies:
        engine::Instantiate("Prefabs/UI/Achievements/UI_TrophiesPanel");
        break;
    }
    world.Frames(90);  // the opening movements are over
    return Find(GetParam());
  }
  engine::GameObject* Find(const std::tuple<PopUpCase, AchievementsShape>& param) const {
    for (engine::GameObject* root : world.scene.Roots())
      if (root->Name() == std::get<0>(param).canvasName) return root;
    return nullptr;
  }
};

// Each pop-up reads finished on every screen and below a notch: its canvas follows the screen's aspect
// as the menu's does, its content and close button lie wholly on the screen and below the notch, and
// the close button answers where it is drawn.
TEST_P(AchievementPopUpsOnScreen, ThePopUpLiesOnTheScreenAndClosesWhereItsButtonIsDrawn) {
  const auto [popUp, shape] = GetParam();
  const SettingFor safeTop(engine::UiScreen::SAFE_TOP_KEY, shape.safeTop);
  const MainMenuController* menu = BootToMenuOn(shape.width, shape.height);
  ASSERT_NE(menu, nullptr);
  const Box bar = BoxOf(*menu->Object().FindChild("TopBar"));
  const float notch = std::string(shape.safeTop) == "0" ? 0.0f : bar.top;
  Tap(Centre(*menu->Object().FindChild("Buttons/Achievements")));
  world.Frames(60);
  UI_CabinetController* cabinet = world.scene.FindObjectOfType<UI_CabinetController>();
  ASSERT_TRUE(cabinet && cabinet->cabinetData);
  engine::GameObject* panel = OpenPopUp(popUp.popUp, *cabinet);
  ASSERT_NE(panel, nullptr) << popUp.canvasName << " did not open";
  Picture(std::string("popup-") + popUp.name + "-" + shape.name);
  EXPECT_EQ(panel->GetComponent<engine::CanvasScaler>()->matchWidthOrHeight,
            menu->GetComponent<engine::CanvasScaler>()->matchWidthOrHeight);
  const engine::GameObject* card = panel->FindChild(popUp.card);
  const engine::GameObject* close = panel->FindChild(popUp.close);
  ASSERT_TRUE(card && close);
  for (const engine::GameObject* element : {card, close}) {
    const Box box = BoxOf(*element);
    EXPECT_GE(box.left, -0.5f) << element->Name() << " runs off the left edge";
    EXPECT_LE(box.right, 1080.5f) << element->Name() << " runs off the right edge";
    EXPECT_GE(box.top, notch - 0.5f) << element->Name() << " runs off the top or under the notch";
    EXPECT_LE(box.bottom, 1920.5f) << element->Name() << " runs off the foot";
    if (popUp.overTopBar) {
      EXPECT_FALSE(box.Overlaps(bar)) << element->Name() << " covers the menu's top bar";
    }
  }

  Tap(Centre(*close));
  world.Frames(60);
  EXPECT_EQ(Find(GetParam()), nullptr) << "the close button answers";
}

INSTANTIATE_TEST_SUITE_P(
    Menu, AchievementPopUpsOnScreen,
    ::testing::Combine(
        ::testing::Values(PopUpCase{"cabinetInfo", PopUp::CabinetInfo, "UI_CabinetInfoPanel", "Card",
                                    "Card/CloseButton", true},
                          PopUpCase{"cabinetReward", PopUp::CabinetReward, "UI_CabinetRewardPanel",
                                    "Content/Card", "Content/Card/CloseButton", true},
                          PopUpCase{"trophies", PopUp::Trophies, "UI_TrophiesPanel", "Header/Back",
                                    "Header/CloseButton", false}),
        ::testing::Values(AchievementsShape{"phone", 1080, 1920, "0"},
                          AchievementsShape{"tall", 412, 960, "0"}, AchievementsShape{"wide", 720, 960, "0"},
                          AchievementsShape{"notch", 1080, 1920, "120"},
                          AchievementsShape{"tallNotch", 412, 960, "120"})),
    [](const auto& info) {
      return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
    });

}  // namespace
