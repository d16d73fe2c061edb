/*
 * Tests two kinds of panel that announce a game mode, from creation to their end. ModeUnlockedTest
 * has a factory spawn a panel, for a mode directly or from a win's star counts, then steps frames
 * and sends taps; results are read from the panel and from shared game state such as progress,
 * selected level, loading cover and unlock event. HostagesIntroTest builds its panel from inline
 * JSON and calls it directly. Frame counts stand for time at 60 frames a second, so checks on a
 * half-played animation depend on how many frames ran before them.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/GameActions.h"
#include "core/audio/AudioController.h"
#include "core/boot/LoadingCanvasController.h"
#include "core/levels/GameModeDataManager.h"
#include "core/levels/GameProgress.h"
#include "core/save/Globals.h"
#include "engine/audio/AudioSource.h"
#include "engine/platform/DataFolder.h"
#include "engine/render/Graphics.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/ui/panels/PanelTestSupport.h"
#include "ui/panels/CanvasPanelAnimation.h"
#include "ui/panels/HostagesModeUnlockedPanelController.h"
#include "ui/panels/ModeUnlockedFactory.h"
#include "ui/panels/ModeUnlockedPanelController.h"

namespace {

// A factory as the win panel carries it: the game's two panel templates, or only the Grenades one.
std::string FactoryJson(bool withGun) {
  // The mode numbers have to agree with GameMode: the entry with 2 must answer to GameMode::Gun
  // and the one with 3 to GameMode::Grenades, or SpawnPanel finds the wrong template.
  std::string panels = R"({"mode": 3, "panelPrefab": "Prefabs/UI/UI_ModeUnlocked_Grenades"})";
  if (withGun) panels = R"({"mode": 2, "panelPrefab": "Prefabs/UI/UI_ModeUnlocked_Gun"}, )" + panels;
  return R"({"name": "WinPanel", "components": [{"type": "ModeUnlockedFactory", "panels": [)" + panels +
         "]}]}";
}

// Keeps the modes in order of arrival, so a test can tell a repeated announcement from a single
// one and not just see which mode came.
struct Unlocked {
  std::vector<GameMode> modes;
  void Heard(GameMode mode) { modes.push_back(mode); }
};

class ModeUnlockedTest : public paneltest::PanelFixture {
 protected:
  // The hub is made before any panel so that its button sound can be watched. A hub that fails to
  // load leaves `click` null, which only the test that listens for the sound asserts on.
  ModeUnlockedTest() {
    engine::GameObject* hub = engine::Instantiate("Prefabs/AudioHub");
    click = hub ? hub->GetComponent<AudioController>()->buttonSound.Get() : nullptr;
    GameActions::OnGameModeUnlocked.Add(
        Observable::Callback<GameMode>::Of(&unlocked, 0, [this](GameMode mode) { unlocked.Heard(mode); }));
  }
  ~ModeUnlockedTest() override {
    // The event outlives the fixture and its callback captures `this`, so it has to be removed
    // here. The function passed is empty: the entry is found by the owner and the number 0, which
    // must stay the same pair as in the constructor.
    GameActions::OnGameModeUnlocked.Remove(Observable::Callback<GameMode>::Of(&unlocked, 0, {}));
  }
  ModeUnlockedFactory* MakeFactory(bool withGun = true) {
    engine::GameObject* made = Build(FactoryJson(withGun));
    return made ? made->GetComponent<ModeUnlockedFactory>() : nullptr;
  }
  static const CanvasPanelAnimation& Animation(const ModeUnlockedPanelController& panel) {
    return *panel.panelAnimation.Get();
  }
  static std::string TextAt(const ModeUnlockedPanelController& panel, const char* path) {
    return panel.Object().FindChild(path)->GetComponent<engine::Text>()->text;
  }
  // The panel's content rests 40 units below the centre.
  void TapGoToMode() { Tap({0, -390}); }
  void TapClose() { Tap({372, 392}); }
  LoadingCanvasController* Cover() { return GetScene().FindObjectOfType<LoadingCanvasController>(); }
  // True only when a cover exists, is loading and is headed for the game room, so a cover left
  // idle or bound for another scene does not count as a started level.
  bool LoadingGameRoom() {
    LoadingCanvasController* cover = Cover();
    return cover && cover->IsLoading() && cover->sceneName == "GameRoom";
  }
  // Ends the change before it happens: these tests stop at the request.
  void DropCover() {
    if (LoadingCanvasController* cover = Cover()) GetScene().DestroyNow(&cover->Object());
  }
  // Looks the mode up at each call instead of keeping a reference, because the threshold test
  // deletes and rebuilds the progress between its cases.
  static GameModeProgress& Progress(GameMode mode) { return *GameProgress::Instance()->GetProgress(mode); }

  engine::AudioSource* click = nullptr;
  Unlocked unlocked;
};

// One mode to spawn and what its panel must be called and show; both names are null for a mode
// without a template.
struct SpawnCase {
  GameMode mode;
  const char* rootName;  // nullptr: no panel
  const char* modeName;
};

}  // namespace

// One template per mode, made at the top level, hidden at first and faded in from its first frame;
// a mode without an entry gets nothing.
TEST_F(ModeUnlockedTest, SpawnPanelMakesTheModesOwnPanelThatFadesIn) {
  ModeUnlockedFactory* factory = MakeFactory();
  ASSERT_NE(factory, nullptr);
  const std::vector<SpawnCase> cases = {
      {GameMode::Gun, "UI_ModeUnlocked_Gun", "Flaming\nFists"},
      {GameMode::Grenades, "UI_ModeUnlocked_Grenades", "Bombs"},
      {GameMode::Standard, nullptr, nullptr},
      {GameMode::Non, nullptr, nullptr},
  };
  for (const SpawnCase& c : cases) {
    SCOPED_TRACE(GameModeName(c.mode));
    // Counted before the spawn, so a call that returns nullptr but leaves an object at the top
    // level is caught too.
    const std::size_t roots = GetScene().Roots().size();
    ModeUnlockedPanelController* panel = factory->SpawnPanel(c.mode);
    if (!c.rootName) {
      EXPECT_EQ(panel, nullptr);
      EXPECT_EQ(GetScene().Roots().size(), roots);
      continue;
    }
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(log.Errors(), 0) << LastLog();
    EXPECT_EQ(panel->Object().Name(), c.rootName);
    EXPECT_EQ(panel->Object().Parent(), nullptr);
    EXPECT_EQ(panel->gameMode, c.mode);
    ASSERT_TRUE(panel->panelAnimation);
    EXPECT_FALSE(Animation(*panel).Visible());
    EXPECT_EQ(TextAt(*panel, "Content/ModeName"), c.modeName);
    EXPECT_EQ(TextAt(*panel, "Content/Title"), "New Mode\nUnlocked!");
    EXPECT_EQ(TextAt(*panel, "Content/GoToModeButton/Label"), "Play now");
    // 10 frames are 0.17 s, when the fade has begun but not ended; the next 20 bring it to 0.5 s,
    // by when the panel must take presses.
    Frames(10);
    EXPECT_TRUE(Animation(*panel).Visible());
    EXPECT_FALSE(Animation(*panel).Interactable());
    Frames(20);
    EXPECT_TRUE(Animation(*panel).Interactable());
    GetScene().DestroyNow(&panel->Object());
  }
}

// The Grenades panel's button starts the mode's last unlocked level through the loading cover, but only
// once the panel is fully shown.
TEST_F(ModeUnlockedTest, GoToModeStartsTheLastUnlockedLevelOfTheMode) {
  ModeUnlockedFactory* factory = MakeFactory();
  ASSERT_NE(factory, nullptr);
  // Two levels are unlocked so that the last one, 2, differs from the first; a button that just
  // started level 1 would fail below.
  Progress(GameMode::Grenades).UnlockLevel(1);
  Progress(GameMode::Grenades).UnlockLevel(2);
  ModeUnlockedPanelController* panel = factory->SpawnPanel(GameMode::Grenades);
  ASSERT_NE(panel, nullptr);
  Frames(8);
  TapGoToMode();  // still fading in
  EXPECT_FALSE(LoadingGameRoom());
  EXPECT_FALSE(Globals::Instance()->gameData.has_value());
  Frames(30);
  TapGoToMode();
  EXPECT_TRUE(LoadingGameRoom());
  ASSERT_TRUE(Globals::Instance()->gameData.has_value());
  const SinglePlayerGameData& selected = *Globals::Instance()->gameData;
  EXPECT_EQ(selected.Mode(), GameMode::Grenades);
  EXPECT_EQ(selected.GetLevelData().absoluteLevelId, 2);
  // Compares the whole selection with one built from the catalogue's level 2, so a right id with
  // other level data would not pass.
  EXPECT_EQ(selected,
            SinglePlayerGameData(
                GameMode::Grenades,
                *GameModeDataManager::Instance()->GetGameModeData(GameMode::Grenades)->GetLevel(2)));
  DropCover();
}

// A last unlocked level that the catalogue does not have: the press does nothing.
TEST_F(ModeUnlockedTest, GoToModeWithNoSuchLevelDoesNothing) {
  ModeUnlockedFactory* factory = MakeFactory();
  ASSERT_NE(factory, nullptr);
  // Makes 99 the last unlocked level, a number with no catalogue entry behind it.
  Progress(GameMode::Gun).UnlockLevel(99);
  ModeUnlockedPanelController* panel = factory->SpawnPanel(GameMode::Gun);
  ASSERT_NE(panel, nullptr);
  Frames(40);
  TapGoToMode();
  EXPECT_FALSE(LoadingGameRoom());
  EXPECT_FALSE(Globals::Instance()->gameData.has_value());
  EXPECT_TRUE(engine::Ref<ModeUnlockedPanelController>(panel));
}

// Back (the close button) while still fading in is ignored; once shown it clicks, fades out and the
// panel ends with its fade.
TEST_F(ModeUnlockedTest, BackIsIgnoredWhileFadingInAndThenFadesThePanelAway) {
  ModeUnlockedFactory* factory = MakeFactory();
  ASSERT_NE(factory, nullptr);
  ASSERT_NE(click, nullptr);
  ModeUnlockedPanelController* panel = factory->SpawnPanel(GameMode::Grenades);
  ASSERT_NE(panel, nullptr);
  // The handle turns false when the object is gone, so the end can be checked without touching
  // `panel`, which dangles by then.
  const engine::ObjectRef handle = panel->Object().Handle();
  Frames(12);
  // Silences any earlier sound, so that IsPlaying afterwards speaks only for this back action.
  click->Stop();
  panel->OnBackAction();
  EXPECT_FALSE(click->IsPlaying());
  Frames(30);
  EXPECT_TRUE(Animation(*panel).Interactable()) << "the ignored back did not stop the fade-in";

  TapClose();
  EXPECT_TRUE(click->IsPlaying());
  Frames(6);  // past the fade's delay
  EXPECT_FALSE(Animation(*panel).Interactable());
  // With the 6 frames above this makes 24, or 0.4 s after the tap, and the panel must still exist;
  // 6 more reach 0.5 s and it must be gone.
  Frames(18);
  ASSERT_TRUE(handle);
  Frames(6);
  EXPECT_FALSE(handle);
  EXPECT_FALSE(LoadingGameRoom());
}

// The stars before the win, the stars it added and the mode that must open; nullopt means no
// panel, no announcement and no new object.
struct ThresholdCase {
  bool withGun;
  int initialStars;
  int starsGained;
  std::optional<GameMode> unlocks;
};

// Gun opens at 1 star and Grenades at 2: the first mode whose threshold this win crossed is unlocked,
// saved, announced on the hub and shown; none crossed, nothing happens.
TEST_F(ModeUnlockedTest, TheStarThresholdEntryUnlocksTheFirstCrossedMode) {
  // A threshold counts when the total goes from below it to it or above. 0 + 3 crosses both 1 and
  // 2 and gives Gun, the first; 1 + 1 crosses only 2; 1 + 0 crosses none, as standing on a
  // threshold is not crossing it. Without a Gun panel, 0 + 2 passes over Gun to Grenades, and 0 +
  // 1 opens nothing.
  const std::vector<ThresholdCase> cases = {
      {true, 0, 1, GameMode::Gun}, {true, 0, 3, GameMode::Gun}, {true, 1, 1, GameMode::Grenades},
      {true, 1, 0, std::nullopt},  {true, 2, 3, std::nullopt},  {false, 0, 2, GameMode::Grenades},
      {false, 0, 1, std::nullopt},
  };
  for (const ThresholdCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.initialStars) + " + " + std::to_string(c.starsGained) +
                 (c.withGun ? "" : " without a Gun panel"));
    // Every case needs its modes locked again: progress saved by the case before would otherwise
    // satisfy the checks on level 1.
    GameProgress::Instance()->DeleteProgress();
    GameProgress::Instance()->BuildProgress();
    // Emptied in place: the registered callback is tied to this object's address, so it keeps
    // recording here.
    unlocked = {};
    ModeUnlockedFactory* factory = MakeFactory(c.withGun);
    ASSERT_NE(factory, nullptr);
    const std::size_t roots = GetScene().Roots().size();
    ModeUnlockedPanelController* panel = factory->SpawnPanelIfGameModeUnlocked(c.initialStars, c.starsGained);
    if (!c.unlocks) {
      EXPECT_EQ(panel, nullptr);
      EXPECT_EQ(GetScene().Roots().size(), roots);
      EXPECT_TRUE(unlocked.modes.empty());
      continue;
    }
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->gameMode, *c.unlocks);
    EXPECT_EQ(panel->ModeUnlocked(), *c.unlocks);
    // The whole list is compared, so a second announcement, or one for another crossed mode,
    // fails.
    EXPECT_EQ(unlocked.modes, std::vector<GameMode>{*c.unlocks});
    EXPECT_FALSE(Progress(*c.unlocks).GetLevelStatus(1).isLocked);
    // Saved: a fresh build from the file has it too.
    GameModeProgress reread = GameModeProgress::Build(*c.unlocks);
    reread.LoadProgress();
    EXPECT_FALSE(reread.GetLevelStatus(1).isLocked);
    GetScene().DestroyNow(&panel->Object());
  }
}

// Drawn at the phone's size and at full size into the build folder for a look.
TEST_F(ModeUnlockedTest, PanelsDrawnForALook) {
  ModeUnlockedFactory* factory = MakeFactory();
  ASSERT_NE(factory, nullptr);
  const std::string out = std::string(TS_BINARY_DIR) + "/panel-shots/";
  std::filesystem::create_directories(out);
  for (const auto& [width, height] : {std::pair{540, 960}, std::pair{1080, 1920}}) {
    // Set before the panels are spawned, so they are laid out for the size that the graphics are
    // started with on the next line.
    engine::UiScreen::SetSizeOverride(width, height);
    ASSERT_TRUE(engine::Graphics::Init(true, width, height, "panel shots"));
    for (GameMode mode : {GameMode::Gun, GameMode::Grenades}) {
      ModeUnlockedPanelController* panel = factory->SpawnPanel(mode);
      ASSERT_NE(panel, nullptr);
      // 40 frames are 0.67 s, enough for the fade-in to end, so the picture shows the panel at
      // rest.
      Frames(40);
      engine::Graphics::RenderFrame(GetScene());
      const std::string file =
          out + "ModeUnlocked-" + GameModeName(mode) + "-" + std::to_string(width) + ".png";
      ASSERT_TRUE(engine::Graphics::SavePng(file)) << file;
      // No picture is compared; the size is only a rough sign that something more than an empty
      // image was written.
      EXPECT_GT(std::filesystem::file_size(file), 5000u) << file;
      GetScene().DestroyNow(&panel->Object());
    }
    engine::Graphics::Shutdown();
  }
  EXPECT_EQ(log.Errors(), 0) << LastLog();
}

namespace {

// The authored values differ from where the animation starts and ends: the background is opaque
// but must start at alpha 0, and the tutorial's y of 300 is used neither as start (-2000) nor as
// end (0). Only the colour and the x of 50 are carried through.
constexpr const char* HOSTAGES_PANEL = R"({"name": "HostagesIntro",
  "components": [{"type": "Canvas"}, {"type": "CanvasScaler"},
    {"type": "HostagesModeUnlockedPanelController", "backgroundImage": "Background", "tutorialPanel": "Tutorial"}],
  "children": [
    {"name": "Background", "components": [{"type": "RectTransform"}, {"type": "Image", "color": "#203040FF"}]},
    {"name": "Tutorial", "components": [{"type": "RectTransform", "anchoredPosition": [50, 300], "sizeDelta": [600, 400]}]}]})";

class HostagesIntroTest : public paneltest::PanelFixture {
 protected:
  HostagesModeUnlockedPanelController* Make() {
    root = Build(HOSTAGES_PANEL);
    return root ? root->GetComponent<HostagesModeUnlockedPanelController>() : nullptr;
  }
  engine::Color Background() const {
    return root->FindChild("Background")->GetComponent<engine::Image>()->color;
  }
  engine::Vec2 Tutorial() const {
    return root->FindChild("Tutorial")->GetComponent<engine::RectTransform>()->anchoredPosition;
  }
  engine::GameObject* root = nullptr;
};

}  // namespace

// It darkens to 0.8 in 0.3 s keeping its colour and raises the tutorial from 2000 below, past its place
// and back, keeping its x.
TEST_F(HostagesIntroTest, ComesInDarkeningAndRaisingItsTutorial) {
  ASSERT_NE(Make(), nullptr);
  EXPECT_EQ(log.Errors(), 0) << LastLog();
  EXPECT_EQ(Background().a, 0.0f);
  EXPECT_EQ(Tutorial(), (engine::Vec2{50, -2000}));
  float highest = -2000.0f;
  for (int frame = 0; frame < 30; ++frame) {
    Frames(1);
    highest = std::max(highest, Tutorial().y);
    // Index 18 is the 19th frame, 0.317 s in: the first checks just past 0.3 s, where the alpha
    // must be exactly at its end value.
    if (frame == 18) {
      EXPECT_EQ(Background().a, 0.8f) << "0.3 s in";
    }
  }
  // The resting y is 0, so a peak above 10 proves the overshoot and not a rounding error.
  EXPECT_GT(highest, 10.0f);
  EXPECT_EQ(Tutorial(), (engine::Vec2{50, 0}));
  EXPECT_NEAR(Background().r, 0x20 / 255.0f, 1e-4f);
}

// Its buttons call what the creator set and nothing otherwise; leaving ends the panel.
TEST_F(HostagesIntroTest, ButtonsCallTheCreatorsActionsAndLeavingEndsThePanel) {
  HostagesModeUnlockedPanelController* intro = Make();
  ASSERT_NE(intro, nullptr);
  // No action is set yet, so these two calls check that an unset one is skipped.
  intro->OnSaveHostagesButtonPressed();
  intro->OnCloseButtonPressed();
  std::vector<std::string> called;
  intro->OnSaveHostagesButtonPressedAction = [&called] { called.push_back("save"); };
  intro->OnCloseButtonPressedAction = [&called] { called.push_back("close"); };
  // Close goes through the registry by name, save by a direct call; the expected order, close then
  // save, shows that each reached its own action once.
  EXPECT_EQ(engine::ComponentRegistry::Instance().Call(*intro, "OnCloseButtonPressed"),
            engine::ComponentRegistry::CallResult::Called);
  intro->OnSaveHostagesButtonPressed();
  EXPECT_EQ(called, (std::vector<std::string>{"close", "save"}));

  // Lets the entrance finish first, so the leaving animation starts from the resting place.
  Frames(30);
  const engine::ObjectRef handle = root->Handle();
  intro->FadeOutBackground();
  intro->DisappearPanel();
  // 17 frames are 0.283 s, with the tutorial still short of 2000 and the panel alive; 19 are 0.317
  // s and the panel is gone, which pins the exit to about 0.3 s.
  Frames(17);
  ASSERT_TRUE(handle);
  EXPECT_LT(Tutorial().y, 2000.0f);
  Frames(2);
  EXPECT_FALSE(handle);
}
