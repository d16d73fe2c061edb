#include <string>
#include <vector>

#include <cmath>
#include "app/GameRoomFixture.h"
#include "core/GameActions.h"
#include "core/levels/GameModeDataManager.h"
#include "core/levels/GameProgress.h"
#include "core/save/PlayerCurrency.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Text.h"
#include "gameplay/enemies/NPCEntity.h"
#include "gameplay/player/BulletBehaviour.h"
#include "gameplay/player/ThrowingInput.h"
#include "ui/chests/SkinsShop.h"
#include "ui/hud/UI_BulletsList.h"
#include "ui/outfits/SkinsButton.h"
#include "ui/panels/UI_LosePanel.h"
#include "ui/panels/UI_WinPanel.h"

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
  static int LevelsInWorld(GameMode mode, int world) {
    return GameModeDataManager::Instance()->GetGameModeData(mode)->GetWorld(world)->LevelsAmount();
  }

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

TEST_F(GameRoom, LeavingDuringTheWinWaitLosesNoCoins) {
  Play("Gun:1:1");
  KillAllEnemies();
  ASSERT_TRUE(WinStarted());
  Controller()->GameRoomUI()->OnBackToMainMenu();
  ASSERT_TRUE(FramesUntil([] { return engine::SceneManager::ActiveSceneName() == "MainMenu"; }));
  EXPECT_EQ(Banked(RecordOnDisk(), GameMode::Gun), 60);
}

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
  KillAllEnemies();
  ASSERT_TRUE(
      FramesUntil([this] { return world.scene.FindObjectOfType<SkinsShop::SkinsShop>() != nullptr; }, 200));
  EXPECT_EQ(WinPanel(), nullptr) << "the win panel waits for the chests";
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

class RestartInterstitial : public GameRoom, public ::testing::WithParamInterface<bool> {};

// With an interstitial loaded, every restart from the lose panel shows one, unless advertising was
// bought off (a flag the record keeps).
TEST_P(RestartInterstitial, ShownUnlessAdvertisingIsBoughtOff) {
  const bool boughtOff = GetParam();
  PlayerData record;
  record.adsDisabled_IAP = boughtOff;
  WriteRecord(record);
  Play("Gun:1:1");
  MissEveryBullet();
  ASSERT_TRUE(FramesUntil([this] { return LosePanelOpen(); }, 300));
  const int before = Record().displayedInterstitialAdsNumber;
  LosePanel()->RestartButtonPressed();
  ASSERT_TRUE(FramesUntil([this] { return InLevel() && !LosePanelOpen(); }));
  EXPECT_EQ(Record().displayedInterstitialAdsNumber, before + (boughtOff ? 0 : 1));
}

INSTANTIATE_TEST_SUITE_P(GameRoom, RestartInterstitial, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "BoughtOff" : "On"; });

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
