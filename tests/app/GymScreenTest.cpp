/*
 * Runs the gym screen, its bank and its rooms against the shipped tuning, and checks both the
 * values on screen and the record on disk. Most tests build a PlayerData, boot the game to the
 * menu with it through OpenGym, wait in Settle until unlocks and scrolling are over, and then tap.
 * The win panel and gold bar tests play a level instead. The fixture switches the gym on and
 * freezes the wall clock, so time away from the bank is exact, while time inside the game moves
 * only with the frames a test steps.
 */
#include <algorithm>
#include <chrono>
#include <ctime>
#include <string>
#include <vector>

#include "GameRoomFixture.h"
#include "GymTuning.h"
#include "core/levels/GameModeDataManager.h"
#include "core/save/PlayerCurrency.h"
#include "engine/data/Project.h"
#include "engine/data/Resources.h"
#include "engine/data/Template.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/Clock.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "gameplay/enemies/NPCEntity.h"
#include "gameplay/gym/Powers.h"
#include "gameplay/player/Luchador.h"
#include "meta/gym/GymController.h"
#include "meta/gym/GymMaterial.h"
#include "meta/gym/GymMoneyGenerator.h"
#include "meta/gym/GymRoom.h"
#include "ui/gym/UI_Gym.h"
#include "ui/gym/UI_GymUnlocked.h"
#include "ui/panels/UI_WinPanel.h"

namespace {

using namespace std::chrono_literals;

// The rooms of the shipped screen, in list order.
constexpr int TELEPORT_ROOM = 0;
// The same indexes serve gymRooms, the record's gymLevels and the tabs, so the three must keep one
// order. Index 1 is the kill-all room.
constexpr int BANK_ROOM = 2;

// Noon UTC of a fixed day, so a stamp of NOW - 30min is 30 minutes old whenever the tests run.
const engine::Clock::TimePoint NOW = std::chrono::sys_days{std::chrono::year{2026} / 3 / 14} + 12h;

// Writes month first with a 12-hour clock and AM or PM, in the machine's own time zone. The bank
// has to read it back in that same zone, or the time away would be off by the zone's offset.
std::string LocalMonthFirst(engine::Clock::TimePoint at) {
  const std::time_t t = std::chrono::system_clock::to_time_t(at);
  std::tm local{};
  localtime_r(&t, &local);
  char text[64];
  std::strftime(text, sizeof text, "%m/%d/%Y %I:%M:%S %p", &local);
  return text;
}

class GymScreen : public GameRoomRun {
 protected:
  GymScreen() {
    engine::RunConfig::Set("gym.enabled", "true");
    engine::Clock::SetNowOverride(NOW);
  }
  // The override is global to the process, so it is taken back here; otherwise tests that follow
  // would run at NOW too.
  ~GymScreen() override { engine::Clock::SetNowOverride(std::nullopt); }

  // A record whose rooms are open as given, holding `materials`.
  static PlayerData WithRooms(std::vector<GymLevel> rooms, int materials) {
    PlayerData record;
    // 30 is more than the rooms ask for (10, 15 and 20), so a room passed in as locked is due to
    // unlock once the screen is open. A test that needs a room to stay locked has to lower this
    // number.
    record.levelsCompleted = 30;
    record.gymUnlocked = true;
    record.gymLevels = std::move(rooms);
    record.gymMaterials = materials;
    return record;
  }
  static PlayerData WithBank(int content, std::string exitDate) {
    // This is the state that buying the bank's first step leaves behind: room level 1, bank
    // unlocked and its three tuning levels at 0.
    PlayerData record = WithRooms({{0, false}, {0, false}, {1, false}}, 0);
    record.bankLocked = false;
    record.bankCapacityLevel = record.bankTimeBetweenMoneyAddLevel = record.bankMoneyPerMinuteLevel = 0;
    record.bankMoney = content;
    record.bankExitDate = std::move(exitDate);
    return record;
  }

  // Boots to the menu with the record on disk, then opens the gym screen as the menu does.
  void OpenGym(PlayerData record) {
    record.gameRuns = 1;  // a returning player: the first start would go straight to a level
    WriteRecord(record);
    engine::LaunchOptions options;
    options.headless = true;
    // A failed ASSERT leaves only this function and not the test that called it, which is why
    // tests check the bank or the screen again before using it.
    ASSERT_TRUE(Game::Start(world.scene, options));
    ASSERT_TRUE(FramesUntil([] { return engine::SceneManager::ActiveSceneName() == "MainMenu"; }));
    world.Frames(2);
    ASSERT_NE(engine::Instantiate(UI_Gym::TEMPLATE_PATH), nullptr);
    world.Frames(2);
  }
  GymRoom* Room(int index) const {
    GymController* controller = world.scene.FindObjectOfType<GymController>();
    return controller ? controller->gymRooms[static_cast<size_t>(index)].Get() : nullptr;
  }
  GymMoneyGenerator* Bank() const { return world.scene.FindObjectOfType<GymMoneyGenerator>(); }
  void TapOn(engine::Component& part) {
    // Corners 0 and 2 are opposite each other, so their mean is the centre of the part.
    engine::Vec2 corners[4];
    part.Object().GetComponent<engine::RectTransform>()->ScreenCorners(corners);
    Tap({(corners[0].x + corners[2].x) / 2.0f, (corners[0].y + corners[2].y) / 2.0f});
  }
  // The share of its own width an image draws (the whole of it unless it is a filled one).
  static float DrawnWidthShare(const engine::Image& image) {
    if (image.type != engine::Image::Type::Filled) return 1.0f;
    const engine::UiRect rect = image.Rect().Rect();
    // Measures the filled shape from its leftmost to its rightmost point: a bar 200 wide whose
    // shape spans 74 gives 0.37. An empty shape or a rectangle without width gives 0, which also
    // avoids a division by zero.
    const auto polygon = engine::Image::FillPolygon(rect, image.fillMethod, image.fillOrigin,
                                                    image.fillAmount, image.fillClockwise);
    if (polygon.empty() || rect.width <= 0.0f) return 0.0f;
    float left = polygon[0].x, right = polygon[0].x;
    for (const engine::Vec2 p : polygon) {
      left = std::min(left, p.x);
      right = std::max(right, p.x);
    }
    return (right - left) / rect.width;
  }
  // The room's tab, and frames until the list stops there.
  void ShowRoom(int index) {
    // The tabs are looked up by name among the screen's direct children, and their own order must
    // match the room indexes.
    engine::GameObject* tabs = nullptr;
    for (engine::GameObject* child : world.scene.FindObjectOfType<UI_Gym>()->Object().Children())
      if (child->Name() == "Tabs") tabs = child;
    ASSERT_NE(tabs, nullptr);
    TapOn(*tabs->Children()[static_cast<size_t>(index)]->GetComponent<engine::Button>());
    world.Frames(120);
  }
  // Frames until the list has settled and the screen takes input again.
  void Settle() {
    // The limit is 900 frames, 15 s, since rooms that are due unlock one after another and hold
    // the input meanwhile.
    ASSERT_TRUE(
        FramesUntil([this] { return !world.scene.FindObjectOfType<GymController>()->InputBlocked(); }, 900));
  }
};

struct AwayCase {
  const char* what;
  int content;
  std::string exitDate;
  float money;  // on screen
  // Whole coins only: 2.5 in play is stored as 2.
  int saved;    // bankMoney on disk
  bool full;    // the full mark
};

class GymBankAway : public GymScreen, public ::testing::WithParamInterface<AwayCase> {};

// Capacity 100, 5 coins every 2 minutes at the first bank levels of the shipped tuning.
TEST_P(GymBankAway, OpeningCreditsTheTimeAwayFromTheStampAndNothingForAStampItCannotUse) {
  const AwayCase& c = GetParam();
  OpenGym(WithBank(c.content, c.exitDate));
  GymMoneyGenerator* bank = Bank();
  ASSERT_NE(bank, nullptr);
  EXPECT_FLOAT_EQ(bank->money, c.money);
  // The label drops the fraction as the record does, so 2.5 reads "2/100".
  EXPECT_EQ(bank->moneyText->text, std::to_string(static_cast<int>(c.money)) + "/100");
  EXPECT_EQ(bank->mark->ActiveSelf(), c.full);
  const PlayerData saved = RecordOnDisk();
  EXPECT_EQ(saved.bankMoney, c.saved);
  // The stamp is renewed even where the old one could not be used, so the next opening counts from
  // now and no stretch of time is paid twice.
  EXPECT_EQ(saved.bankExitDate, engine::Clock::ToUtcIso(NOW)) << "stamped in UTC on opening";
}

// The bank earns 5 coins per 2 minutes, or 2.5 a minute. 30 minutes bring 75, and 40 + 75 = 115 is
// cut to 100; 4 minutes bring 10, so 10 becomes 20. In the last case the cut reaches the content
// in play, 100, but not the record, which keeps 250.
INSTANTIATE_TEST_SUITE_P(
    Stamps, GymBankAway,
    ::testing::Values(
        AwayCase{"30 min away overflows the capacity", 40, engine::Clock::ToUtcIso(NOW - 30min), 100.0f, 100,
                 true},
        AwayCase{"1 min away credits half a period", 0, engine::Clock::ToUtcIso(NOW - 1min), 2.5f, 2, false},
        AwayCase{"the old local form is still read", 40, LocalMonthFirst(NOW - 30min), 100.0f, 100, true},
        AwayCase{"the old dashed local form is still read", 10,
                 engine::Clock::ToLocalIso(NOW - 4min).substr(0, 19), 20.0f, 20, false},
        AwayCase{"an unreadable stamp credits nothing", 40, "someday soon", 40.0f, 40, false},
        AwayCase{"a stamp in the future credits nothing", 40, engine::Clock::ToUtcIso(NOW + 30min), 40.0f, 40,
                 false},
        AwayCase{"a content above the capacity is cut to it", 250, "", 100.0f, 250, true}));

TEST_F(GymScreen, CollectingPaysTheContentIntoTheCoinsAndEmptiesTheBank) {
  OpenGym(WithBank(37, ""));
  Settle();
  ShowRoom(BANK_ROOM);
  // The purse is read after the boot and compared by difference, so the test does not depend on
  // the coins a new record starts with.
  const int purse = PlayerCurrency::Money();
  Picture("gym-bank");
  EXPECT_NEAR(DrawnWidthShare(*Bank()->fillImage), 0.37f, 0.01f) << "37 of 100 fill that much of the bar";
  TapOn(*Bank()->collectButton);
  EXPECT_EQ(PlayerCurrency::Money(), purse + 37);
  EXPECT_EQ(Bank()->moneyText->text, "0/100");
  // Both sides of the transfer must reach the disk with the tap; if only one did, a restart would
  // lose the 37 coins or pay them twice.
  const PlayerData saved = RecordOnDisk();
  EXPECT_EQ(saved.money, purse + 37);
  EXPECT_EQ(saved.bankMoney, 0);
}

TEST_F(GymScreen, EachAddOfAFractionalAmountDropsTheFraction) {
  // Despite its key, moneyPerMinute is the amount of one add, and timeBetweenMoneyAdd is in
  // minutes: 0.05 is 3 s. The patch replaces each list whole, leaving one entry, which is enough
  // for a bank at level 0. The object must exist before OpenGym starts the game, so that the
  // patched settings are the ones loaded.
  const GymTuning tuning(
      nlohmann::json{{"moneyPerMinute", nlohmann::json::array({2.5})},
                     {"timeBetweenMoneyAdd", nlohmann::json::array({0.05})}});  // 2.5 every 3 s
  OpenGym(WithBank(10, ""));
  ASSERT_NE(Bank(), nullptr);
  // Each add truncates the new total: 10 + 2.5 is cut to 12, 14.5 to 14 and 16.5 to 16. Carrying
  // the fraction along would give 12.5, 15 and 17.5.
  for (const int expected : {12, 14, 16}) {
    world.Frames(60 * 3);
    EXPECT_EQ(Bank()->money, static_cast<float>(expected));
  }
  EXPECT_EQ(RecordOnDisk().bankMoney, 16);
  // The game has to stop before tuning goes out of scope, because its destructor switches the data
  // folder back and deletes the patched one.
  Game::Stop();
}

TEST_F(GymScreen, OpeningTheBankSetsItsLevelsAndTheFirstAddComesAfterOnePeriod) {
  OpenGym(WithRooms({{0, false}, {0, false}, {0, false}}, 25));
  Settle();
  ShowRoom(BANK_ROOM);
  GymRoom* room = Room(BANK_ROOM);
  world.Frames(80);  // the step's slot has turned
  ASSERT_TRUE(room->upgradeButton->interactable);
  TapOn(*room->upgradeButton);
  EXPECT_EQ(Record().gymMaterials, 5) << "the step's 20 materials go at once";
  PlayerData saved = RecordOnDisk();
  EXPECT_FALSE(saved.bankLocked);
  EXPECT_EQ(saved.bankCapacityLevel, 0);
  EXPECT_EQ(saved.bankTimeBetweenMoneyAddLevel, 0);
  EXPECT_EQ(saved.bankMoneyPerMinuteLevel, 0);
  world.Frames(60 * 119);
  EXPECT_EQ(Bank()->money, 0.0f) << "nothing before the period of 2 minutes";
  // 119 s have run since the purchase; 90 frames more make 120.5 s, so the two checks stand on
  // either side of the 120 s period.
  world.Frames(90);
  EXPECT_EQ(Bank()->money, 5.0f);
  saved = RecordOnDisk();
  EXPECT_EQ(saved.bankMoney, 5);
  // The room's level counts the steps bought, while the bank's three levels index the tuning
  // lists, so one step gives 1 here and 0 there.
  EXPECT_EQ(saved.gymLevels[BANK_ROOM].level, 1);
}

TEST_F(GymScreen, RoomsTheCompletedLevelsEarnedUnlockOneByOneAndAFirstVisitGetsItsMaterials) {
  PlayerData record;
  record.levelsCompleted = 15;  // the first two rooms ask 10 and 15, the bank 20
  record.firstGymUnlock = true;
  record.gymMaterials = 3;
  OpenGym(record);
  EXPECT_EQ(RecordOnDisk().gymMaterials, 15) << "a first visit raises the materials to 15";
  // Holds the frame at which each room was first seen unlocked, or -1 while it is locked. Keeping
  // the frame shows the gap between two unlocks as well as their order, and the full 600 frames
  // give the bank time to open if it wrongly would.
  std::vector<int> unlockedAt(3, -1);
  for (int frame = 0; frame < 600; ++frame) {
    for (int i = 0; i < 3; ++i)
      if (unlockedAt[static_cast<size_t>(i)] < 0 && !Record().gymLevels[static_cast<size_t>(i)].locked)
        unlockedAt[static_cast<size_t>(i)] = frame;
    world.Frames(1);
  }
  ASSERT_GE(unlockedAt[0], 0);
  ASSERT_GE(unlockedAt[1], 0);
  EXPECT_GE(unlockedAt[1] - unlockedAt[0], 60) << "a second apart, after the list has moved on";
  EXPECT_EQ(unlockedAt[2], -1) << "the bank room needs 20 completed levels";
  const PlayerData saved = RecordOnDisk();
  ASSERT_EQ(saved.gymLevels.size(), 3u);
  EXPECT_FALSE(saved.gymLevels[0].locked);
  EXPECT_FALSE(saved.gymLevels[1].locked);
  EXPECT_TRUE(saved.gymLevels[2].locked);
  EXPECT_TRUE(Room(BANK_ROOM)->lockedPanel->ActiveSelf());
  // 15 materials buy either room's first step (10 and 15): both just-unlocked rooms mark it and pulse.
  for (int i : {TELEPORT_ROOM, 1}) {
    SCOPED_TRACE(i);
    EXPECT_TRUE(Room(i)->mark->ActiveInHierarchy());
    EXPECT_TRUE(Room(i)->IsPulsing());
    EXPECT_TRUE(Room(i)->upgradeButton->interactable);
  }
  EXPECT_EQ(Room(TELEPORT_ROOM)->upgrades[0].upgradeCostText->text, "10");
  Picture("gym-screen");
  ShowRoom(BANK_ROOM);
  Picture("gym-locked-room");
}

TEST_F(GymScreen, BuyingAStepSpendsAtOnceSavesTheLevelAfterItsAnimationAndShowsTheNextCost) {
  OpenGym(WithRooms({{0, false}, {0, false}, {0, true}}, 12));
  Settle();
  GymRoom* room = Room(TELEPORT_ROOM);
  world.Frames(80);
  ASSERT_TRUE(room->upgradeButton->interactable);
  EXPECT_TRUE(room->mark->ActiveSelf());
  TapOn(*room->upgradeButton);
  EXPECT_EQ(Record().gymMaterials, 2);
  // The teleport levels are in the record as soon as 12 - 10 = 2 materials remain; only the room's
  // own level waits, and it is on disk 33 frames later.
  EXPECT_EQ(Record().teleportCooldownLevel, 0);
  EXPECT_EQ(Record().teleportNumberOfUseLevel, 0);
  EXPECT_EQ(RecordOnDisk().gymLevels[TELEPORT_ROOM].level, 0) << "the level waits for the slot to turn";
  world.Frames(33);
  EXPECT_EQ(RecordOnDisk().gymLevels[TELEPORT_ROOM].level, 1);
  world.Frames(30);
  EXPECT_EQ(room->upgrades[1].upgradeCostText->text, "15");
  EXPECT_FALSE(room->upgradeButton->interactable) << "2 materials do not buy a 15 step";
  EXPECT_FALSE(room->mark->ActiveSelf());
  EXPECT_FALSE(room->IsPulsing());
  EXPECT_EQ(RecordOnDisk().cheapestUpgradeCost, 15) << "the kill-all room's first step, also 15";
}

TEST_F(GymScreen, AStepBeyondTheEndOfItsTuningListChangesNothing) {
  PlayerData record = WithRooms({{0, false}, {0, false}, {0, true}}, 100);
  record.teleportCooldownLevel = 3;  // the last entry of the shipped cooldowns
  OpenGym(record);
  Settle();
  // The step is called directly, without the button. Being refused, it must neither move the level
  // past index 3 nor take any materials.
  Room(TELEPORT_ROOM)->UpgradeTeleportCooldown();
  EXPECT_EQ(Record().teleportCooldownLevel, 3);
  EXPECT_EQ(Record().gymMaterials, 100);
}

class GymStepMark : public GymScreen, public ::testing::WithParamInterface<int> {};

// The teleport room's first step costs 10: the mark, the pulse and the button follow the materials held.
TEST_P(GymStepMark, AnOpenRoomMarksItsStepExactlyWhenTheMaterialsCoverIt) {
  const int materials = GetParam();
  const bool affordable = materials >= 10;
  OpenGym(WithRooms({{0, false}, {0, true}, {0, true}}, materials));
  Settle();
  // The step's slot needs this time to turn before the button can answer a tap.
  world.Frames(80);
  GymRoom* room = Room(TELEPORT_ROOM);
  EXPECT_EQ(room->mark->ActiveInHierarchy(), affordable);
  EXPECT_EQ(room->IsPulsing(), affordable);
  EXPECT_EQ(room->upgradeButton->interactable, affordable);
  // The tap is made in every case, so that with 9 materials it shows that a button that is not
  // interactable spends nothing.
  TapOn(*room->upgradeButton);
  EXPECT_EQ(Record().gymMaterials, affordable ? materials - 10 : materials);
}

// One below the cost, the cost itself and one above, so that a comparison with > in place of >=
// would fail at 10.
INSTANTIATE_TEST_SUITE_P(Materials, GymStepMark, ::testing::Values(9, 10, 11));

// A room's level is the index of its next cost. Teleport at 4 asks 40, kill-all at 2 asks 25 and a
// bank at 7 has used up its seven steps, so the cheapest is 25. With kill-all locked 40 remains;
// 12 completed levels keep it so, being fewer than the 15 it asks. If no open room has a step
// left, 999 is stored.
struct CheapestCase {
  const char* what;
  std::vector<GymLevel> rooms;  // teleport, kill-all, bank
  int levelsCompleted;          // kill-all opens at 15
  int cheapest;
};

class GymCheapestStep : public GymScreen, public ::testing::WithParamInterface<CheapestCase> {};

// Closing the screen stores the cheapest next step over the open rooms for the menu's gym mark.
TEST_P(GymCheapestStep, ClosingStoresTheCheapestNextStepOfTheOpenRooms) {
  PlayerData record = WithRooms(GetParam().rooms, 0);
  record.levelsCompleted = GetParam().levelsCompleted;
  OpenGym(record);
  Settle();
  UI_Gym* screen = world.scene.FindObjectOfType<UI_Gym>();
  ASSERT_NE(screen, nullptr);
  screen->Close();
  // The closed screen needs frames to leave the scene before the lookup below can find it gone.
  world.Frames(2);
  EXPECT_EQ(world.scene.FindObjectOfType<UI_Gym>(), nullptr);
  EXPECT_EQ(RecordOnDisk().cheapestUpgradeCost, GetParam().cheapest);
}

// Step costs: teleport 10 15 20 30 40 55, kill-all 15 20 25 35 45 55 70 85, bank 20 25 30 40 50 60 75.
INSTANTIATE_TEST_SUITE_P(
    Rooms, GymCheapestStep,
    ::testing::Values(
        CheapestCase{"40, 25 and a finished bank", {{4, false}, {2, false}, {7, false}}, 30, 25},
        CheapestCase{"a locked room's step does not count", {{4, false}, {2, true}, {7, false}}, 12, 40},
        CheapestCase{"every room finished", {{6, false}, {8, false}, {7, false}}, 30, 999}));

// A world's last level won with the gym's count of completed levels reached.
class GymWinPanel : public GymScreen, public ::testing::WithParamInterface<bool> {
 protected:
  // Asked of the catalogue, so that Play opens the world's last level however many levels the
  // world has.
  static int LevelsInFirstGunWorld() {
    return GameModeDataManager::Instance()->GetGameModeData(GameMode::Gun)->GetWorld(1)->LevelsAmount();
  }
};

TEST_P(GymWinPanel, TheGymOpensOnTheWinPanelOnlyWithTheSwitchOn) {
  const bool on = GetParam();
  engine::RunConfig::Set("gym.enabled", on ? "true" : "false");
  PlayerData record;
  // One short of the 10 the gym asks for, so that the win in this test is the one that reaches it.
  record.levelsCompleted = 9;
  WriteRecord(record);
  Play("Gun:1:" + std::to_string(LevelsInFirstGunWorld()));
  // Killing every living NPC wins the level without aiming a shot; those already dead are left
  // alone.
  for (NPCEntity* npc : world.scene.FindObjectsOfType<NPCEntity>())
    if (!npc->IsDead()) npc->Kill(npc->GetTransform().Position().XY(), {4.0f, 1.0f});
  ASSERT_TRUE(FramesUntil([this] { return world.scene.FindObjectOfType<UI_WinPanel>() != nullptr; }, 400));
  world.Frames(5);
  EXPECT_EQ(world.scene.FindObjectOfType<UI_GymUnlocked>() != nullptr, on);
  if (on) {
    const auto* gymCanvas =
        world.scene.FindObjectOfType<UI_GymUnlocked>()->Object().GetComponent<engine::Canvas>();
    const auto* winCanvas =
        world.scene.FindObjectOfType<UI_WinPanel>()->Object().GetComponent<engine::Canvas>();
    ASSERT_TRUE(gymCanvas && winCanvas);
    EXPECT_GT(gymCanvas->sortingOrder, winCanvas->sortingOrder)
        << "the gym panel is drawn over the win panel";
    world.Frames(60);
    Picture("gym-unlocked");
  }
  const PlayerData saved = RecordOnDisk();
  // The win counts with the switch off too; only the two gym flags below depend on it.
  EXPECT_EQ(saved.levelsCompleted, 10);
  EXPECT_EQ(saved.gymUnlocked, on);
  EXPECT_EQ(saved.showGymPanelAtStart, on);
}

INSTANTIATE_TEST_SUITE_P(Switch, GymWinPanel, ::testing::Bool());

struct BarCase {
  bool gymOn;
  const char* touchedBy;  // layer of the body that reaches the bar
  bool stays;
  // Compared only if the level has a Powers object; without one, the bar's presence is the whole
  // check.
  int counted;
};

class GymGoldBar : public GymScreen, public ::testing::WithParamInterface<BarCase> {};

TEST_P(GymGoldBar, IsPickedUpByThePlayersLayerOnlyWhileTheGymIsAllowed) {
  const BarCase& c = GetParam();
  engine::RunConfig::Set("gym.enabled", c.gymOn ? "true" : "false");
  Play("Standard:1:1");
  const engine::Vec3 at{2.0f, 7.0f, 0.0f};  // clear of the level's own objects
  ASSERT_NE(engine::Instantiate("Prefabs/Gym/GoldBar", nullptr, at), nullptr);
  world.Frames(2);
  engine::GameObject* body = world.scene.CreateObject("Toucher");
  body->SetLayer(engine::Project::LayerIndex(c.touchedBy));
  // The body starts 0.1 above the bar's centre and has no gravity, so it touches the bar from the
  // start and stays there while the frames run.
  body->GetTransform().SetPosition({at.x, at.y + 0.1f, 0.0f});
  body->AddComponent<engine::Rigidbody2D>()->gravityScale = 0.0f;
  body->AddComponent<engine::CircleCollider2D>()->SetRadius(0.1f);
  world.Frames(5);
  EXPECT_EQ(world.scene.FindObjectOfType<GymMaterial>() != nullptr, c.stays);
  if (Powers* powers = world.scene.FindObjectOfType<Powers>()) {
    EXPECT_EQ(powers->materialCount, c.counted);
  }
}

// With the gym off the bar is gone as well, but nothing is counted. With it on, a Player body
// takes the bar and counts one, while a Default body at the same place leaves it lying.
INSTANTIATE_TEST_SUITE_P(Switch, GymGoldBar,
                         ::testing::Values(BarCase{false, "Player", false, 0},
                                           BarCase{true, "Player", false, 1},
                                           BarCase{true, "Default", true, 0}));

}  // namespace
