#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include <cmath>
#include "app/GameRoomFixture.h"
#include "core/GameActions.h"
#include "core/levels/GameModeDataManager.h"
#include "core/levels/GameProgress.h"
#include "core/save/Globals.h"
#include "core/save/PlayerCurrency.h"
#include "engine/platform/Random.h"
#include "engine/scene/SceneManager.h"
#include "engine/services/AdMediationService.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "gameplay/enemies/NPCEntity.h"
#include "gameplay/player/BulletBehaviour.h"
#include "gameplay/player/ThrowingInput.h"
#include "meta/skins/SkinsManager.h"
#include "services/ads/RateAppPanelController.h"
#include "ui/chests/SkinsShop.h"
#include "ui/chests/UI_PrizeChest.h"
#include "ui/hud/CoinsCounter.h"
#include "ui/hud/GameRoomUIController.h"
#include "ui/hud/UI_Bullet.h"
#include "ui/hud/UI_BulletsList.h"
#include "ui/hud/UI_LevelStatusList.h"
#include "ui/outfits/SkinsButton.h"
#include "ui/panels/ModeUnlockedPanelController.h"
#include "ui/panels/UI_LosePanel.h"
#include "ui/panels/UI_LosePanelAnimation.h"
#include "ui/panels/UI_NewLevelsSoon.h"
#include "ui/panels/UI_WinPanel.h"
#include "ui/panels/UI_WinPanelAnimation.h"

namespace {

struct InputHeard {
  static inline std::vector<bool> changes;
  static void Changed(bool enabled) { changes.push_back(enabled); }
};

class GameRoom : public GameRoomRun {
 protected:
  GameRoom() {
    InputHeard::changes.clear();
    GameActions::OnInputEnableChanged.Register(Observable::Callback<bool>::Of(&InputHeard::Changed));
  }
  ~GameRoom() override {
    GameActions::OnInputEnableChanged.Unregister(Observable::Callback<bool>::Of(&InputHeard::Changed));
  }

  UI_BulletsList* Bullets() const { return Controller()->GameRoomUI()->Bullets(); }
  std::vector<NPCEntity*> LivingEnemies() const {
    std::vector<NPCEntity*> living;
    for (NPCEntity* npc : world.scene.FindObjectsOfType<NPCEntity>())
      if (!npc->IsDead()) living.push_back(npc);
    return living;
  }
  // Every living enemy hit as a bullet would hit it; gives how many died.
  int KillAllEnemies() {
    const std::vector<NPCEntity*> living = LivingEnemies();
    for (NPCEntity* npc : living) npc->Kill(npc->GetTransform().Position().XY(), {4.0f, 1.0f});
    return static_cast<int>(living.size());
  }
  // A gun shot straight up: it leaves the view without touching anyone.
  void MissShot() {
    Drag({-1.0f, 0.0f}, {-1.8f, 5.5f});
    world.Frames(20);
  }
  void MissEveryBullet() {
    while (Bullets()->BulletsLeft() > 0) MissShot();
  }
  bool WinStarted() {
    return FramesUntil([this] { return Controller() && Controller()->specialPanelVisible; }, 60);
  }
  // Wins the level in play and every following one until the world's win panel opens.
  void WinThroughTheWorld(int firstLevel, int lastLevel) {
    for (int level = firstLevel; level <= lastLevel; ++level) {
      ASSERT_TRUE(NextLevelLoaded(level));
      kills += KillAllEnemies();
      ASSERT_TRUE(WinStarted());
    }
  }
  bool LosePanelOpen() const { return LosePanel() != nullptr; }
  UI_LosePanel* LosePanel() const { return world.scene.FindObjectOfType<UI_LosePanel>(); }
  UI_WinPanel* WinPanel() const { return world.scene.FindObjectOfType<UI_WinPanel>(); }
  int Stars(GameMode mode, int level) const {
    return GameProgress::Instance()->GetProgress(mode)->GetLevelStatus(level).levelScore;
  }
  static int Banked(PlayerData record, GameMode mode) { return record.moneyStorage.GetStorage(mode).money; }
  // The parameters of the product-analytics events of one name, in order.
  std::vector<engine::OrderedJson> Events(const std::string& name) const {
    std::vector<engine::OrderedJson> found;
    for (const engine::OrderedJson& line : AnalyticsLines())
      if (line.value("service", "") == "product_analytics" && line.value("event", "") == name)
        found.push_back(line["parameters"]);
    return found;
  }

  // Drags until the level in play is won (a restart after each try that does not win), as a player
  // trying shots would: directions round the circle at full, three-quarter and half strength.
  bool WinByDragging() {
    const ThrowingInput* input = world.scene.FindObjectOfType<ThrowingInput>();
    if (!input) return false;
    const engine::Vec2 press{0.0f, -0.5f};
    for (const float strength : {1.0f, 0.75f, 0.5f})
      for (int degrees = 0; degrees < 360; degrees += 5) {
        const float radians = static_cast<float>(degrees) * 3.14159265f / 180.0f;
        const engine::Vec2 aim{std::cos(radians), std::sin(radians)};
        const float length = strength * input->inputSize.y;
        const int level = Controller()->CurrentLevelID();
        Drag(press, {press.x + aim.x * length / input->inputModifier,
                     press.y + aim.y * length / input->inputModifier});
        FramesUntil([this] { return Controller()->specialPanelVisible; }, 400);
        if (Controller()->specialPanelVisible && !LosePanelOpen() && LivingEnemies().empty()) return true;
        Controller()->GameRoomUI()->OnRestart();
        if (!FramesUntil([this, level] { return InLevel() && Controller()->CurrentLevelID() == level; }))
          return false;
        world.Frames(130);
        input = world.scene.FindObjectOfType<ThrowingInput>();
        if (!input) return false;
      }
    return false;
  }
  // The solver's kept win of a level, fed in canvas pixels from the frame the level starts. Its frames
  // count from the start of a --play run, whose first press comes once the level has settled.
  bool ReplayKeptWin(const std::string& mode, int worldId, int level) {
    const std::filesystem::path file =
        std::filesystem::path(TS_SOURCE_DIR) / "tools" / "levels" / "proofs" /
        (mode + "_" + std::to_string(worldId) + "_" + std::to_string(level) + ".txt");
    std::ifstream in(file);
    if (!in) return false;
    struct Event {
      int frame;
      std::string kind;
      engine::Vec2 at;
    };
    std::vector<Event> events;
    for (std::string line; std::getline(in, line);) {
      std::istringstream words(line.substr(0, line.find('#')));
      Event event{};
      if (words >> event.frame >> event.kind >> event.at.x >> event.at.y) events.push_back(event);
    }
    if (events.empty()) return false;
    // The enemies take random poses: the level starts again from the solver's seed, as its tries did.
    const int levelId = Controller()->CurrentLevelID();
    engine::Random::Seed(KEPT_WIN_SEED);
    Controller()->GameRoomUI()->OnRestart();
    if (!FramesUntil([this, levelId] { return InLevel() && Controller()->CurrentLevelID() == levelId; }))
      return false;
    const int bootFrames = events.front().frame - KEPT_WIN_SETTLE_FRAMES;
    int frame = 0;
    for (const Event& event : events) {
      world.Frames(std::max(0, event.frame - bootFrames - frame));
      frame = std::max(frame, event.frame - bootFrames);
      if (event.kind == "down") engine::Input::QueuePointerDown(event.at);
      if (event.kind == "move") engine::Input::QueuePointerMove(event.at);
      if (event.kind == "up") engine::Input::QueuePointerUp(event.at);
    }
    return FramesUntil([this] { return Controller() && Controller()->specialPanelVisible; }, 900) &&
           !LosePanelOpen();
  }
  // A tap on the middle of a button as the player sees it.
  void Press(const engine::GameObject* button) {
    ASSERT_NE(button, nullptr);
    engine::Vec2 corners[4];
    button->GetComponent<engine::RectTransform>()->ScreenCorners(corners);
    Tap({(corners[0].x + corners[2].x) / 2.0f, (corners[0].y + corners[2].y) / 2.0f});
  }
  static int LevelsInWorld(GameMode mode, int world) {
    return GameModeDataManager::Instance()->GetGameModeData(mode)->GetWorld(world)->LevelsAmount();
  }

  // The solver's first press of a level comes this many frames after the level starts.
  static constexpr int KEPT_WIN_SETTLE_FRAMES = 45;
  static constexpr std::uint32_t KEPT_WIN_SEED = 7;
  int kills = 0;
};

}  // namespace

// What a player does on a first start: Standard's first world won shot by shot, the win panel, Next into
// the second world, and home to the menu.
TEST_F(GameRoom, APlayerDragsThroughTheFirstWorldToTheWinPanelAndGoesHome) {
  Play("Standard:1:1");
  Picture("hud-standard");
  EXPECT_NE(world.scene.FindObjectOfType<Skins::SkinsButton>(), nullptr)
      << "the HUD carries the skins button";
  const int levels = LevelsInWorld(GameMode::Standard, 1);
  for (int level = 1; level <= levels; ++level) {
    SCOPED_TRACE("level " + std::to_string(level));
    ASSERT_TRUE(NextLevelLoaded(level));
    world.Frames(130);
    ASSERT_TRUE(WinByDragging());
  }
  ASSERT_TRUE(FramesUntil([this] { return WinPanel() != nullptr; }, 300));
  world.Frames(70);
  Picture("win-panel");
  world.Frames(170);
  Picture("mode-unlocked");
  EXPECT_EQ(WinPanel()->coinsText->text, "+" + std::to_string(60 * levels)) << "three stars a level";
  WinPanel()->NextButtonPressed();
  ASSERT_TRUE(NextLevelLoaded(levels + 1));
  Controller()->GameRoomUI()->OnBackToMainMenu();
  ASSERT_TRUE(FramesUntil([] { return engine::SceneManager::ActiveSceneName() == "MainMenu"; }));
}

class FirstWorldByInput : public GameRoom, public ::testing::WithParamInterface<bool> {};

// Standard's first world won by the solver's kept wins, then every panel passed by tapping its buttons:
// the chests when due, the mode announcement, Next into the second world, and the HUD's home button.
TEST_P(FirstWorldByInput, FromTheFirstLevelToTheWinPanelAndHome) {
  const bool chestsDue = GetParam();
  if (chestsDue) {
    PlayerData record;
    record.levelsCompleted = 2;
    WriteRecord(record);
  }
  Play("Standard:1:1");
  const int levels = LevelsInWorld(GameMode::Standard, 1);
  for (int level = 1; level <= levels; ++level) {
    SCOPED_TRACE("level " + std::to_string(level));
    ASSERT_TRUE(NextLevelLoaded(level));
    // The kept win comes from a run on another record; where it misses here, a player's tries follow.
    if (!ReplayKeptWin("Standard", 1, level)) {
      ASSERT_TRUE(WinByDragging());
    }
  }
  if (chestsDue) {
    ASSERT_TRUE(
        FramesUntil([this] { return world.scene.FindObjectOfType<SkinsShop::SkinsShop>() != nullptr; }, 300));
    world.Frames(60);
    const int purse = PlayerCurrency::Money();
    Press(&world.scene.FindObjectsOfType<SkinsShop::UI_PrizeChest>().front()->Object());
    world.Frames(30);
    EXPECT_TRUE(PlayerCurrency::Money() > purse || Record().equipedSkinId != "Default")
        << "the free chest paid its prize";
    Press(world.scene.FindObjectOfType<SkinsShop::SkinsShop>()->Object().FindChild("Card/CloseButton"));
  }
  ASSERT_TRUE(FramesUntil([this] { return WinPanel() != nullptr; }, 300));
  EXPECT_EQ(WinPanel()->coinsText->text, "+" + std::to_string(60 * levels)) << "three stars a level";
  world.Frames(300);  // the bar, then the buttons
  // A mode the world's stars have reached is announced over the panel; its close button leads back.
  if (ModeUnlockedPanelController* announcement =
          world.scene.FindObjectOfType<ModeUnlockedPanelController>()) {
    Press(announcement->Object().FindChild("Content/CloseButton"));
    ASSERT_TRUE(FramesUntil([this] { return !world.scene.FindObjectOfType<ModeUnlockedPanelController>(); }));
  }
  Press(&WinPanel()->NextButton.Get()->Object());
  ASSERT_TRUE(NextLevelLoaded(levels + 1)) << "Next leads into the second world";
  world.Frames(30);
  Press(&Controller()->GameRoomUI()->ExitButton()->Object());
  ASSERT_TRUE(FramesUntil([] { return engine::SceneManager::ActiveSceneName() == "MainMenu"; }));
  EXPECT_EQ(RecordOnDisk().levelsCompleted, chestsDue ? 3 : 1);
  EXPECT_TRUE(FaultLines().empty()) << FaultLines().front();
}

INSTANTIATE_TEST_SUITE_P(GameRoom, FirstWorldByInput, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "ChestsDue" : "FirstStart"; });

// The skips counted for the analytics' "continue" belong to one world: a level of the same world keeps
// them, the first level of another world starts again from 0 and saves it.
TEST_F(GameRoom, EnteringAnotherWorldClearsTheSkipsOfTheLastOne) {
  PlayerData record;
  record.stagesSkiped = 2;
  record.skipWorld = 1;
  WriteRecord(record);
  Play("Gun:1:2");
  EXPECT_EQ(Record().stagesSkiped, 2);
  Controller()->OpenLevel(2, 1);
  ASSERT_TRUE(NextLevelLoaded(LevelsInWorld(GameMode::Gun, 1) + 1));
  const PlayerData saved = RecordOnDisk();
  EXPECT_EQ(saved.stagesSkiped, 0);
  EXPECT_EQ(saved.skipWorld, 2);
}

// A first start chooses no level: the game room plays Standard's first.
TEST_F(GameRoom, WithoutAChosenLevelTheRoomPlaysStandardsFirst) {
  engine::LaunchOptions options;
  options.headless = true;
  ASSERT_TRUE(Game::Start(world.scene, options));
  ASSERT_TRUE(FramesUntil([this] { return InLevel(); }));
  EXPECT_EQ(Controller()->gameData.Mode(), GameMode::Standard);
  EXPECT_EQ(Controller()->CurrentLevelID(), 1);
}

TEST_F(GameRoom, GunAmmunitionRunsOutAndTheLossWaitsForTheLastBulletToRest) {
  Play("Gun:1:3");  // 3 bullets and 2 golden ones
  ASSERT_NE(Bullets(), nullptr);
  EXPECT_EQ(Bullets()->BulletsLeft(), 5);
  EXPECT_EQ(Bullets()->Icons().size(), 5u);
  for (int shot = 1; shot <= 4; ++shot) {
    MissShot();
    EXPECT_EQ(Bullets()->BulletsLeft(), 5 - shot);
  }
  InputHeard::changes.clear();
  Drag({-1.0f, 0.0f}, {-1.8f, 5.5f});
  ASSERT_FALSE(InputHeard::changes.empty());
  EXPECT_FALSE(InputHeard::changes.back()) << "input goes off with the last bullet";
  ASSERT_TRUE(FramesUntil([] { return BulletBehaviour::BULLETS_EXISTS == 0; }));
  EXPECT_FALSE(LosePanelOpen()) << "the loss waits half a second after the last bullet rests";
  world.Frames(25);
  EXPECT_FALSE(LosePanelOpen());
  world.Frames(10);
  EXPECT_TRUE(LosePanelOpen());
  EXPECT_TRUE(Controller()->isGameLost);
  world.Frames(90);
  Picture("lose-panel");
}

TEST_F(GameRoom, AKillBeforeTheLossCheckWinsInstead) {
  Play("Gun:1:1");
  while (Bullets()->BulletsLeft() > 1) MissShot();
  Drag({-1.0f, 0.0f}, {-1.8f, 5.5f});  // the last bullet is still flying
  KillAllEnemies();
  ASSERT_TRUE(NextLevelLoaded(2));
  EXPECT_FALSE(LosePanelOpen());
  EXPECT_EQ(Stars(GameMode::Gun, 1), 1) << "a win with no bullet left still gives one star";
}

TEST_F(GameRoom, TheLastKillRecordsTheStarsBanksTheCoinsAndLoadsTheNextLevel) {
  Play("Gun:1:1");
  KillAllEnemies();
  ASSERT_TRUE(WinStarted());
  EXPECT_EQ(Stars(GameMode::Gun, 1), 3) << "three bullets left";
  EXPECT_EQ(Banked(Record(), GameMode::Gun), 60) << "banked with the progress, before the wait";
  const auto levels = ProgressOnDisk(GameMode::Gun)["LevelsCompleted"];
  ASSERT_TRUE(levels.is_array());
  ASSERT_GE(levels.size(), 2u);
  EXPECT_EQ(levels[0]["levelScore"], 3);
  EXPECT_EQ(levels[1]["absoluteLevelId"], 2);
  EXPECT_EQ(levels[1]["isLocked"], false);

  ASSERT_TRUE(NextLevelLoaded(2)) << "the world's second level follows without a panel";
  EXPECT_EQ(WinPanel(), nullptr);
  EXPECT_EQ(Banked(RecordOnDisk(), GameMode::Gun), 60) << "the record is saved at the end of the win";
}

enum class WayOut { Menu, RunEnds };

class LeavingDuringTheWinWait : public GameRoom, public ::testing::WithParamInterface<WayOut> {};

// The stars are on disk as soon as the win starts, so a replay would pay nothing: the coins must be too,
// whether the player goes home or the run ends (the window closed, the phone put away).
TEST_P(LeavingDuringTheWinWait, LosesNoCoins) {
  Play("Gun:1:1");
  KillAllEnemies();
  ASSERT_TRUE(WinStarted());
  if (GetParam() == WayOut::Menu) {
    Controller()->GameRoomUI()->OnBackToMainMenu();
    ASSERT_TRUE(FramesUntil([] { return engine::SceneManager::ActiveSceneName() == "MainMenu"; }));
  } else {
    world.scene.BroadcastAppPause(true);
  }
  EXPECT_EQ(ProgressOnDisk(GameMode::Gun)["LevelsCompleted"][0]["levelScore"], 3);
  EXPECT_EQ(Banked(RecordOnDisk(), GameMode::Gun), 60);
}

INSTANTIATE_TEST_SUITE_P(GameRoom, LeavingDuringTheWinWait, ::testing::Values(WayOut::Menu, WayOut::RunEnds),
                         [](const auto& info) { return info.param == WayOut::Menu ? "Menu" : "RunEnds"; });

TEST_F(GameRoom, TheWorldsLastLevelPaysTheWorldsCoinsOnTheWinPanel) {
  Play("Gun:1:1");
  const int purse = PlayerCurrency::Money();
  kills += KillAllEnemies();
  ASSERT_TRUE(WinStarted());
  const int levels = LevelsInWorld(GameMode::Gun, 1);
  WinThroughTheWorld(2, levels);
  ASSERT_TRUE(FramesUntil([this] { return WinPanel() != nullptr; }, 200));
  UI_WinPanel* panel = WinPanel();
  const int coins = 60 * levels;  // three stars a level
  EXPECT_EQ(panel->coinsText->text, "+" + std::to_string(coins));
  EXPECT_EQ(panel->skullText->text, "x" + std::to_string(kills));
  EXPECT_EQ(PlayerCurrency::Money(), purse + coins);
  const PlayerData saved = RecordOnDisk();
  EXPECT_EQ(saved.levelsCompleted, 1);
  EXPECT_EQ(saved.money, purse + coins);
  PlayerData copy = saved;
  EXPECT_EQ(Banked(copy, GameMode::Gun), 0) << "the bank is paid out";

  panel->NextButtonPressed();
  ASSERT_TRUE(NextLevelLoaded(levels + 1)) << "Next leads into the next world";
}

TEST_F(GameRoom, PrizeChestsComeBeforeTheWinPanelWhenDue) {
  PlayerData record;
  record.levelsCompleted = 2;  // the third completed world is due a chest panel
  WriteRecord(record);
  Play("Gun:1:" + std::to_string(LevelsInWorld(GameMode::Gun, 1)));
  const int purse = PlayerCurrency::Money();
  KillAllEnemies();
  ASSERT_TRUE(
      FramesUntil([this] { return world.scene.FindObjectOfType<SkinsShop::SkinsShop>() != nullptr; }, 200));
  EXPECT_EQ(WinPanel(), nullptr) << "the win panel waits for the chests";
  world.scene.BroadcastAppPause(true);  // a run that ends here keeps the paid world
  const PlayerData saved = RecordOnDisk();
  EXPECT_EQ(saved.levelsCompleted, 3);
  EXPECT_EQ(saved.money, purse + 60) << "three stars of the one level played";
  EXPECT_EQ(Banked(saved, GameMode::Gun), 0);
  world.Frames(60);  // the panel has faded in
  Picture("chests");
  world.scene.FindObjectOfType<SkinsShop::SkinsShop>()->CloseShop();
  ASSERT_TRUE(FramesUntil([this] { return WinPanel() != nullptr; }, 200));
}

TEST_F(GameRoom, TheLosePanelsRestartAndSkipLeadWhereTheySay) {
  Play("Gun:1:1");
  MissEveryBullet();
  ASSERT_TRUE(FramesUntil([this] { return LosePanelOpen(); }, 300));
  LosePanel()->RestartButtonPressed();
  ASSERT_TRUE(FramesUntil([this] { return InLevel() && !LosePanelOpen(); }));
  EXPECT_EQ(Controller()->CurrentLevelID(), 1) << "restart plays the same level";

  MissEveryBullet();
  ASSERT_TRUE(FramesUntil([this] { return LosePanelOpen(); }, 300));
  ASSERT_TRUE(LosePanel()->IsAdReady()) << "the simulated network has a rewarded advertisement";
  LosePanel()->SkipButtonPressed();
  ASSERT_TRUE(NextLevelLoaded(2)) << "the skip comes with the reward";
  EXPECT_EQ(Stars(GameMode::Gun, 1), 0);
  EXPECT_EQ(Record().stagesSkiped, 1);
}

// The screen as a player sees it at the end of a level: the end panels' titles below the HUD's top rows,
// their lowest button above the in-level skins button, and that button's count above the banner.
class ScreenAreas : public GameRoom {
 protected:
  struct Area {
    std::string name;
    float left, top, right, bottom;
  };
  static Area Of(const std::string& name, const engine::RectTransform* rect) {
    engine::Vec2 c[4];
    rect->ScreenCorners(c);
    return {name, std::min({c[0].x, c[1].x, c[2].x, c[3].x}), std::min({c[0].y, c[1].y, c[2].y, c[3].y}),
            std::max({c[0].x, c[1].x, c[2].x, c[3].x}), std::max({c[0].y, c[1].y, c[2].y, c[3].y})};
  }
  static Area Of(const std::string& name, const engine::GameObject* object) {
    return Of(name, object->GetComponent<engine::RectTransform>());
  }
  static bool Overlap(const Area& a, const Area& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
  }
  static void ExpectApart(const std::vector<Area>& panel, const std::vector<Area>& others) {
    for (const Area& a : panel)
      for (const Area& b : others)
        EXPECT_FALSE(Overlap(a, b)) << a.name << " [" << a.top << ".." << a.bottom << "] covers " << b.name
                                    << " [" << b.top << ".." << b.bottom << "]";
  }
  std::vector<Area> HudTop() const {
    GameRoomUIController* hud = Controller()->GameRoomUI();
    std::vector<Area> areas{Of("exit button", &hud->ExitButton()->Object()),
                            Of("restart button", &hud->RestartButton()->Object())};
    const CoinsCounter* coins = world.scene.FindObjectOfType<CoinsCounter>();
    areas.push_back(Of("coin counter", coins->CounterPlank.Get()));
    areas.push_back(Of("coin image", coins->CounterImage.Get()));
    for (const engine::GameObject* dot : hud->LevelStatus()->Object().Children())
      areas.push_back(Of("stage dot", dot));
    if (UI_BulletsList* row = hud->Bullets())
      for (const engine::Ref<UI_Bullet>& icon : row->Icons())
        if (icon) areas.push_back(Of("bullet icon", &icon.Get()->Object()));
    return areas;
  }
  std::vector<Area> SkinsButton() const {
    const engine::GameObject& button = world.scene.FindObjectOfType<Skins::SkinsButton>()->Object();
    return {Of("skins button", button.FindChild("Face")), Of("skins count", button.FindChild("Face/Badge"))};
  }
  std::vector<Area> Banner() const {
    for (engine::GameObject* root : world.scene.Roots())
      if (root->Name() == "(service) Simulated banner" && root->ActiveSelf())
        if (const engine::GameObject* strip = root->FindChild("Strip")) return {Of("banner", strip)};
    return {};
  }
};

TEST_F(ScreenAreas, TheSkinsCountStaysAboveTheBanner) {
  Play("Standard:1:1");
  ASSERT_TRUE(FramesUntil([] { return engine::AdMediationService::IsBannerShowing(); }, 200));
  world.Frames(30);
  ASSERT_FALSE(Banner().empty());
  ExpectApart(SkinsButton(), Banner());
}

TEST_F(ScreenAreas, TheWinPanelSitsBetweenTheHudRowsAndTheSkinsButton) {
  Play("Standard:1:" + std::to_string(LevelsInWorld(GameMode::Standard, 1)));
  KillAllEnemies();
  ASSERT_TRUE(FramesUntil([this] { return WinPanel() != nullptr; }, 300));
  world.Frames(400);  // every part has grown to its size
  const UI_WinPanelAnimation* looks = WinPanel()->animationController.Get();
  ExpectApart({Of("win title", looks->WinLabel.Get()), Of("world line", looks->LevelLabel.Get())}, HudTop());
  ExpectApart({Of("next button", &WinPanel()->NextButton.Get()->Object()),
               Of("double button", &WinPanel()->DoubleCoinsButton.Get()->Object())},
              SkinsButton());
}

TEST_F(ScreenAreas, TheLosePanelsTitleSitsBelowTheHudRows) {
  Play("Gun:1:1");
  MissEveryBullet();
  ASSERT_TRUE(FramesUntil([this] { return LosePanelOpen(); }, 300));
  world.Frames(120);
  const UI_LosePanelAnimation* looks = LosePanel()->PanelAnimator.Get();
  ExpectApart({Of("lose title", looks->LoseLabel.Get()), Of("world line", looks->LevelLabel.Get())},
              HudTop());
}

// After the mode's very last level the win panel opens as after any world, and its Next finds no level:
// the new-levels-soon panel opens in the level scene and the record is saved.
TEST_F(GameRoom, NextAfterTheModesLastLevelOpensTheNewLevelsSoonPanel) {
  const std::optional<WorldData> last =
      GameModeDataManager::Instance()->GetGameModeData(GameMode::Gun)->GetLastWorld();
  ASSERT_TRUE(last.has_value());
  Play("Gun:" + std::to_string(last->worldId) + ":" + std::to_string(last->LevelsAmount()));
  ASSERT_GT(KillAllEnemies(), 0);
  ASSERT_TRUE(FramesUntil([this] { return WinPanel() != nullptr; }, 300));
  world.Frames(60);
  WinPanel()->NextButtonPressed();
  ASSERT_TRUE(
      FramesUntil([this] { return world.scene.FindObjectOfType<UI_NewLevelsSoon>() != nullptr; }, 300));
  EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "GameRoom");
  EXPECT_EQ(RecordOnDisk().levelsCompleted, 1);
}

enum class Ending { LossThenRestart, RestartInPlay, BackToMenu, LossThenSkip };

struct EndingCase {
  Ending ending;
  const char* name;
  std::vector<std::string> stageResults;  // "result progress" of each stage finish, in order
  std::vector<std::string> levelResults;
};

class EndingReports : public GameRoom, public ::testing::WithParamInterface<EndingCase> {
 protected:
  std::vector<std::string> Results(const std::string& event) const {
    std::vector<std::string> results;
    for (const engine::OrderedJson& p : Events(event))
      results.push_back(p.value("result", "") + " " + std::to_string(p.value("progress", -1)));
    return results;
  }
};

// Each way a level ends or is left reaches the analytics log under its own result; a restart after the
// ammunition loss is not reported again.
TEST_P(EndingReports, EachWayOutIsReportedOnce) {
  const EndingCase& c = GetParam();
  Play("Gun:1:1");
  switch (c.ending) {
    case Ending::LossThenRestart:
      MissEveryBullet();
      ASSERT_TRUE(FramesUntil([this] { return LosePanelOpen(); }, 300));
      LosePanel()->RestartButtonPressed();
      ASSERT_TRUE(FramesUntil([this] { return InLevel() && !LosePanelOpen(); }));
      break;
    case Ending::RestartInPlay:
      world.Frames(150);  // the restart button is back
      Press(&Controller()->GameRoomUI()->RestartButton()->Object());
      ASSERT_TRUE(FramesUntil([this] { return InLevel(); }));
      break;
    case Ending::BackToMenu:
      Press(&Controller()->GameRoomUI()->ExitButton()->Object());
      ASSERT_TRUE(FramesUntil([] { return engine::SceneManager::ActiveSceneName() == "MainMenu"; }));
      break;
    case Ending::LossThenSkip:
      MissEveryBullet();
      ASSERT_TRUE(FramesUntil([this] { return LosePanelOpen(); }, 300));
      LosePanel()->SkipButtonPressed();
      ASSERT_TRUE(NextLevelLoaded(2));
      break;
  }
  EXPECT_EQ(Results("stage_finish"), c.stageResults);
  EXPECT_EQ(Results("level_finish"), c.levelResults);
}

INSTANTIATE_TEST_SUITE_P(
    GameRoom, EndingReports,
    ::testing::Values(
        EndingCase{Ending::LossThenRestart, "LossThenRestart", {"lose 0"}, {"lose 0"}},
        EndingCase{Ending::RestartInPlay, "RestartInPlay", {"restart 0"}, {}},
        EndingCase{Ending::BackToMenu, "BackToMenu", {"close 0"}, {"close 0"}},
        EndingCase{Ending::LossThenSkip, "LossThenSkip", {"lose 0", "skip 100"}, {"lose 0", "skip 100"}}),
    [](const auto& info) { return std::string(info.param.name); });

class RatePromptAfterTheWin : public GameRoom, public ::testing::WithParamInterface<int> {};

// The win panel asks the policy at once: with the default thresholds the fifth completed world brings the
// rate prompt over the panel, the sixth does not.
TEST_P(RatePromptAfterTheWin, ComesWhenThePolicySays) {
  const int worldsBefore = GetParam();
  PlayerData record;
  record.levelsCompleted = worldsBefore;
  WriteRecord(record);
  Play("Gun:1:" + std::to_string(LevelsInWorld(GameMode::Gun, 1)));
  KillAllEnemies();
  ASSERT_TRUE(FramesUntil([this] { return WinPanel() != nullptr; }, 300));
  world.Frames(5);
  const bool due = worldsBefore + 1 == 5;
  EXPECT_EQ(world.scene.FindObjectOfType<RateAppPanelController>() != nullptr, due);
  EXPECT_EQ(RecordOnDisk().rateAppsShowed, due ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(GameRoom, RatePromptAfterTheWin, ::testing::Values(4, 5));

enum class Advertising { On, BoughtOff, SwitchedOff };
enum class PanelButton { Restart, Next };

class EndOfLevelInterstitial : public GameRoom,
                               public ::testing::WithParamInterface<std::tuple<PanelButton, Advertising>> {};

// With an interstitial loaded, every Restart on the lose panel and every Next on the win panel shows one
// before going on, unless advertising was bought off (a flag the record keeps) or switched off (the
// developer console's switch); then the panel goes on at once.
TEST_P(EndOfLevelInterstitial, ShownOnlyWhileAdvertisingIsOn) {
  const auto [button, advertising] = GetParam();
  PlayerData record;
  record.adsDisabled_IAP = advertising == Advertising::BoughtOff;
  WriteRecord(record);
  const int lastLevel = LevelsInWorld(GameMode::Gun, 1);
  Play(button == PanelButton::Restart ? "Gun:1:1" : "Gun:1:" + std::to_string(lastLevel));
  if (advertising == Advertising::SwitchedOff) Globals::Instance()->AllowAds(false);
  const int before = Record().displayedInterstitialAdsNumber;
  if (button == PanelButton::Restart) {
    MissEveryBullet();
    ASSERT_TRUE(FramesUntil([this] { return LosePanelOpen(); }, 300));
    LosePanel()->RestartButtonPressed();
  } else {
    KillAllEnemies();
    ASSERT_TRUE(FramesUntil([this] { return WinPanel() != nullptr; }, 300));
    world.Frames(60);
    WinPanel()->NextButtonPressed();
  }
  const bool shown = advertising == Advertising::On;
  EXPECT_EQ(Record().displayedInterstitialAdsNumber, before + (shown ? 1 : 0));
  EXPECT_EQ(Controller()->isGameExiting, !shown) << "the level is left once the advertisement has closed";
  const int next = button == PanelButton::Restart ? 1 : lastLevel + 1;
  ASSERT_TRUE(FramesUntil([this, next] { return InLevel() && Controller()->CurrentLevelID() == next; }));
}

std::string InterstitialCaseName(const ::testing::TestParamInfo<std::tuple<PanelButton, Advertising>>& info) {
  static const char* const ADVERTISING[] = {"On", "BoughtOff", "SwitchedOff"};
  return std::string(std::get<0>(info.param) == PanelButton::Restart ? "Restart" : "Next") +
         ADVERTISING[static_cast<int>(std::get<1>(info.param))];
}

INSTANTIATE_TEST_SUITE_P(GameRoom, EndOfLevelInterstitial,
                         ::testing::Combine(::testing::Values(PanelButton::Restart, PanelButton::Next),
                                            ::testing::Values(Advertising::On, Advertising::BoughtOff,
                                                              Advertising::SwitchedOff)),
                         InterstitialCaseName);

// Every parameter of the product-analytics reports, on a level of the second world where the world id and
// the absolute level id differ: a loss there, and the win of the first world's last level.
TEST_F(GameRoom, TheEndReportsCarryTheWorldTheLevelTheStageAndTheSkin) {
  const int firstWorld = LevelsInWorld(GameMode::Gun, 1);
  Play("Gun:2:2");
  MissEveryBullet();
  ASSERT_TRUE(FramesUntil([this] { return LosePanelOpen(); }, 300));
  const std::string level = "Level_" + std::to_string(firstWorld + 2);
  const auto lostStage = Events("stage_finish");
  ASSERT_EQ(lostStage.size(), 1u);
  EXPECT_EQ(lostStage[0].dump(), engine::OrderedJson({{"stage_number", 2},
                                                      {"stage_name", "stage_2"},
                                                      {"stage_count", 2},
                                                      {"continue", 0},
                                                      {"level_number", 2},
                                                      {"result", "lose"},
                                                      {"time", lostStage[0]["time"]},
                                                      {"progress", 0},
                                                      {"level_name", level},
                                                      {"level_count", 2},
                                                      {"level_diff", "normal"},
                                                      {"level_type", "Gun"},
                                                      {"game_mode", "gun"}})
                                     .dump());
  EXPECT_TRUE(lostStage[0]["time"].is_number_integer());
  const auto lostLevel = Events("level_finish");
  ASSERT_EQ(lostLevel.size(), 1u);
  const std::string skin = Skins::SkinsManager::Instance()->CurrentSkin()->name;
  EXPECT_FALSE(skin.empty());
  EXPECT_EQ(lostLevel[0].dump(), engine::OrderedJson({{"level_number", 2},
                                                      {"result", "lose"},
                                                      {"time", lostLevel[0]["time"]},
                                                      {"skin_name", skin},
                                                      {"progress", 0},
                                                      {"level_name", level},
                                                      {"level_count", 2},
                                                      {"level_diff", "normal"},
                                                      {"level_type", "Gun"},
                                                      {"game_mode", "gun"}})
                                     .dump());

  Controller()->OpenLevel(1, firstWorld);
  ASSERT_TRUE(NextLevelLoaded(firstWorld));
  KillAllEnemies();
  ASSERT_TRUE(FramesUntil([this] { return WinPanel() != nullptr; }, 300));
  const auto wonLevel = Events("level_finish");
  ASSERT_EQ(wonLevel.size(), 2u) << "the world's last level finishes the level as well as the stage";
  EXPECT_EQ(wonLevel[1]["result"], "win");
  EXPECT_EQ(wonLevel[1]["progress"], 100);
  EXPECT_EQ(wonLevel[1]["skin_name"], skin);
  EXPECT_EQ(wonLevel[1]["level_number"], 1);
  EXPECT_EQ(wonLevel[1]["level_name"], "Level_" + std::to_string(firstWorld));
  const auto wonStage = Events("stage_finish");
  ASSERT_EQ(wonStage.size(), 2u);
  EXPECT_EQ(wonStage[1]["stage_number"], firstWorld);
  EXPECT_EQ(wonStage[1]["stage_count"], firstWorld);
  EXPECT_EQ(wonStage[1]["result"], "win");
}

TEST_F(GameRoom, AWinAndALossReachTheAnalyticsLog) {
  Play("Gun:1:1");
  KillAllEnemies();
  ASSERT_TRUE(NextLevelLoaded(2));
  MissEveryBullet();
  ASSERT_TRUE(FramesUntil([this] { return LosePanelOpen(); }, 300));

  const auto stageFinishes = Events("stage_finish");
  ASSERT_EQ(stageFinishes.size(), 2u);
  EXPECT_EQ(stageFinishes[0]["result"], "win");
  EXPECT_EQ(stageFinishes[0]["progress"], 100);
  EXPECT_EQ(stageFinishes[0]["level_name"], "Level_1");
  EXPECT_EQ(stageFinishes[0]["game_mode"], "gun");
  EXPECT_EQ(stageFinishes[1]["result"], "lose");
  EXPECT_EQ(stageFinishes[1]["progress"], 0);
  EXPECT_EQ(stageFinishes[1]["level_name"], "Level_2");
  const auto levelFinishes = Events("level_finish");
  ASSERT_EQ(levelFinishes.size(), 1u) << "a win inside a world finishes only its stage";
  EXPECT_EQ(levelFinishes[0]["result"], "lose");
  EXPECT_EQ(Events("stage_start").size(), 2u);
  EXPECT_EQ(Events("level_start").size(), 1u) << "only the world's first level starts a level";

  std::vector<std::string> progression;
  for (const engine::OrderedJson& line : AnalyticsLines())
    if (line.value("service", "") == "game_analytics" && line.value("event", "") == "progression")
      progression.push_back(line.value("status", "") + " " + line["progression"].dump());
  EXPECT_EQ(progression,
            (std::vector<std::string>{R"(Complete ["Gun","1","1"])", R"(Fail ["Gun","1","2"])"}));
}
