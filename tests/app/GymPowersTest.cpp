#include <algorithm>
#include <ostream>
#include <string>

#include "GameRoomFixture.h"
#include "GymTuning.h"
#include "engine/data/Project.h"
#include "engine/data/Template.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/Rigidbody2D.h"
#include "gameplay/enemies/NPCEntity.h"
#include "gameplay/enemies/StandardEnemy.h"
#include "gameplay/gym/Powers.h"
#include "meta/gym/GymMaterial.h"
#include "gameplay/player/Luchador.h"
#include "ui/gym/UI_Powers.h"

namespace {

class GymPowers : public GameRoomRun {
 protected:
  // A record whose powers are bought at their first level (1 charge each; kill-all takes 1 enemy).
  void OwnBothPowers(int killAllEnemyCountLevel = 0) {
    PlayerData record;
    record.teleportCooldownLevel = 0;
    record.teleportNumberOfUseLevel = 0;
    record.killAllCooldownLevel = 0;
    record.killAllNumberOfUseLevel = 0;
    record.killAllEnemyCountLevel = killAllEnemyCountLevel;
    WriteRecord(record);
  }
  Powers* ThePowers() const { return world.scene.FindObjectOfType<Powers>(); }
  UI_Powers* Panel() const { return world.scene.FindObjectOfType<UI_Powers>(); }
  engine::Vec3 CharacterAt() const {
    return world.scene.FindObjectOfType<Luchador>()->Object().GetTransform().Position();
  }
  // A static block on the Default layer, well above the level.
  void Block(engine::Vec2 at) {
    engine::GameObject* block = world.scene.CreateObject("Block");
    block->GetTransform().SetPosition({at.x, at.y, 0.0f});
    block->AddComponent<engine::BoxCollider2D>()->size = {0.6f, 0.6f};
    world.Frames(1);
  }
  // A gold bar set in the level and a body on the player's layer over it.
  void PickUpBar(engine::Vec2 at) {
    ASSERT_NE(engine::Instantiate("Prefabs/Gym/GoldBar", nullptr, engine::Vec3{at.x, at.y, 0.0f}), nullptr);
    world.Frames(2);
    engine::GameObject* body = world.scene.CreateObject("Picker");
    body->SetLayer(engine::Project::LayerIndex("Player"));
    body->GetTransform().SetPosition({at.x, at.y + 0.1f, 0.0f});
    body->AddComponent<engine::Rigidbody2D>()->gravityScale = 0.0f;
    body->AddComponent<engine::CircleCollider2D>()->SetRadius(0.1f);
    world.Frames(5);
    world.scene.Destroy(body);
    world.Frames(1);
  }
  int LivingStandardEnemies() const {
    int living = 0;
    for (StandardEnemy* enemy : world.scene.FindObjectsOfType<StandardEnemy>())
      if (enemy->entity && !enemy->entity->IsDead()) ++living;
    return living;
  }
};

TEST_F(GymPowers, WithTheGymSwitchOffNoLevelHasAPowersPanel) {
  engine::RunConfig::Set("gym.enabled", "false");
  OwnBothPowers();
  Play("Standard:1:1");
  world.Frames(3);
  EXPECT_EQ(Panel(), nullptr);
  EXPECT_EQ(world.scene.FindObjectOfType<engine::Button>() &&
                world.scene.FindObjectOfType<engine::Button>()->Object().Name() == "TeleportButton",
            false);
}

TEST_F(GymPowers, InAGrenadesLevelThePanelGoesEvenWithTheSwitchOn) {
  engine::RunConfig::Set("gym.enabled", "true");
  OwnBothPowers();
  Play("Grenades:1:1");
  world.Frames(3);
  EXPECT_EQ(Panel(), nullptr);
  EXPECT_EQ(ThePowers(), nullptr);
}

struct NoPowersCase {
  const char* gym;  // the gym switch
  const char* level;
};

std::ostream& operator<<(std::ostream& out, const NoPowersCase& c) {
  return out << c.level << " with the gym switch " << c.gym;
}

class GymPowersAbsent : public GymPowers, public ::testing::WithParamInterface<NoPowersCase> {};

// The first-unlock flag belongs to the first level that shows the powers; a level without them must
// leave it for that one.
TEST_P(GymPowersAbsent, ALevelWithoutThePowersLeavesTheFirstUnlockFlagForTheFirstPowersLevel) {
  engine::RunConfig::Set("gym.enabled", GetParam().gym);
  PlayerData record;
  record.killAllNumberOfUseLevel = 0;
  record.firstGymUnlock = true;
  record.firstForceUse = true;
  WriteRecord(record);
  Play(GetParam().level);
  world.Frames(5);
  EXPECT_EQ(Panel(), nullptr);
  EXPECT_TRUE(Record().firstGymUnlock);
  EXPECT_TRUE(Record().firstForceUse);
  EXPECT_TRUE(RecordOnDisk().firstGymUnlock);
}

INSTANTIATE_TEST_SUITE_P(Levels, GymPowersAbsent,
                         ::testing::Values(NoPowersCase{"true", "Gun:1:1"},
                                           NoPowersCase{"true", "Grenades:1:1"},
                                           NoPowersCase{"false", "Standard:1:1"}));

TEST_F(GymPowers, TheFirstStandardLevelWithThePowersClearsTheFirstUnlockFlag) {
  engine::RunConfig::Set("gym.enabled", "true");
  PlayerData record;
  record.killAllNumberOfUseLevel = 0;
  record.firstGymUnlock = true;
  record.firstForceUse = true;
  WriteRecord(record);
  Play("Standard:1:1");
  ASSERT_NE(ThePowers(), nullptr);
  EXPECT_FALSE(Record().firstGymUnlock);
  EXPECT_FALSE(Record().firstForceUse);
  EXPECT_FALSE(RecordOnDisk().firstGymUnlock);
  // The new power calls for a first use: its button pulses.
  engine::GameObject& killAll = Panel()->killAllPowerButton->Object();
  float largest = 0.0f;
  for (int frame = 0; frame < 60; ++frame, world.Frames(1))
    largest = std::max(largest, killAll.GetTransform().LocalScale().x);
  EXPECT_GT(largest, 1.1f);
}

TEST_F(GymPowers, TheTeleportGoesToTheOneSpotTappedAndIgnoresATapOnTwoColliders) {
  engine::RunConfig::Set("gym.enabled", "true");
  OwnBothPowers();
  Play("Standard:1:1");
  ASSERT_NE(Panel(), nullptr);
  Picture("gym-powers");
  Powers* powers = ThePowers();
  ASSERT_NE(powers, nullptr);
  EXPECT_EQ(powers->teleportUseCount, 1);
  Block({-1.0f, 4.5f});
  Block({1.2f, 4.5f});
  Block({1.4f, 4.5f});  // overlaps the one before
  const engine::Vec3 before = CharacterAt();

  powers->TeleportPower();
  ASSERT_EQ(powers->currentPower, PowerTypes::Teleport);
  Tap(Screen({1.3f, 4.5f}));
  world.Frames(60);
  EXPECT_EQ(powers->currentPower, PowerTypes::Teleport) << "two colliders under the tap: still choosing";
  EXPECT_NEAR(CharacterAt().x, before.x, 0.01f);
  EXPECT_EQ(powers->teleportUseCount, 1);

  Tap(Screen({-1.0f, 4.5f}));
  EXPECT_EQ(powers->currentPower, PowerTypes::None);
  EXPECT_EQ(powers->teleportUseCount, 0);
  world.Frames(40);
  EXPECT_NEAR(CharacterAt().x, -1.0f, 0.05f);
  EXPECT_NEAR(CharacterAt().y, 4.5f, 0.3f);
  EXPECT_FALSE(Panel()->teleportPowerButton->interactable) << "no charge left until the cooldown ends";
}

TEST_F(GymPowers, ACooldownRunsForItsWholeSecondsOnly) {
  const GymTuning tuning(nlohmann::json{{"teleportCooldowns", nlohmann::json::array({2.9})}});
  engine::RunConfig::Set("gym.enabled", "true");
  OwnBothPowers();
  Play("Standard:1:1");
  Powers* powers = ThePowers();
  ASSERT_NE(powers, nullptr);
  Block({-1.0f, 4.5f});
  powers->TeleportPower();
  Tap(Screen({-1.0f, 4.5f}));
  ASSERT_EQ(powers->teleportUseCount, 0);
  world.Frames(110);  // 1.9 s after the tap
  EXPECT_EQ(powers->teleportUseCount, 0);
  world.Frames(15);
  EXPECT_EQ(powers->teleportUseCount, 1) << "2.9 s of cooldown run as 2 whole seconds";
  Game::Stop();
}

TEST_F(GymPowers, BarsPickedUpAreBankedOnlyWhenTheLevelIsWon) {
  engine::RunConfig::Set("gym.enabled", "true");
  PlayerData record;
  record.gymMaterials = 5;
  WriteRecord(record);
  Play("Standard:1:1");
  Powers* powers = ThePowers();
  ASSERT_NE(powers, nullptr);
  PickUpBar({2.0f, 7.0f});
  EXPECT_EQ(powers->materialCount, 1);
  EXPECT_EQ(Panel()->materialCount->text, "6" + Panel()->materialIcon)
      << "held and picked up, shown together";

  Controller()->OnRestartLevel();
  ASSERT_TRUE(FramesUntil([this] { return InLevel(); }));
  world.Frames(2);
  ASSERT_EQ(ThePowers(), powers) << "the powers live on across the restart";
  EXPECT_EQ(powers->materialCount, 0) << "a restart drops the bars of the try";
  EXPECT_EQ(Record().gymMaterials, 5);
  EXPECT_EQ(Panel()->materialCount->text, "5" + Panel()->materialIcon);

  PickUpBar({2.0f, 7.0f});
  for (NPCEntity* npc : world.scene.FindObjectsOfType<NPCEntity>())
    if (!npc->IsDead()) npc->Kill(npc->GetTransform().Position().XY(), {4.0f, 1.0f});
  ASSERT_TRUE(FramesUntil([this] { return Controller()->specialPanelVisible; }, 600));
  EXPECT_EQ(RecordOnDisk().gymMaterials, 6);
  EXPECT_EQ(powers->materialCount, 0);
}

TEST_F(GymPowers, KillAllKillsUpToItsCountAndTheWinFollowsWhenTheyWereTheLast) {
  engine::RunConfig::Set("gym.enabled", "true");
  OwnBothPowers(3);  // four enemies per use
  Play("Standard:1:1");
  Powers* powers = ThePowers();
  ASSERT_NE(powers, nullptr);
  const int living = LivingStandardEnemies();
  ASSERT_GT(living, 0);
  ASSERT_LE(living, 4) << "the level must hold no more enemies than one use kills";
  powers->KillAllPower();
  world.Frames(2);
  EXPECT_EQ(LivingStandardEnemies(), 0);
  EXPECT_EQ(powers->killAllUseCount, 0);
  EXPECT_FALSE(Panel()->killAllPowerButton->interactable);
  powers->KillAllPower();
  EXPECT_EQ(powers->killAllUseCount, 0) << "no charge, no use";
  EXPECT_TRUE(FramesUntil([this] { return Controller()->specialPanelVisible; }, 600)) << "the win follows";
}

TEST_F(GymPowers, KillAllWithNobodyLeftStandingSpendsNoCharge) {
  const GymTuning tuning(nlohmann::json{{"killAllNumberOfUses", nlohmann::json::array({2})}});
  engine::RunConfig::Set("gym.enabled", "true");
  OwnBothPowers(3);  // four enemies per use
  Play("Standard:1:1");
  Powers* powers = ThePowers();
  ASSERT_NE(powers, nullptr);
  ASSERT_EQ(powers->killAllUseCount, 2);
  powers->KillAllPower();
  world.Frames(2);
  ASSERT_EQ(LivingStandardEnemies(), 0);
  EXPECT_EQ(powers->killAllUseCount, 1);
  powers->KillAllPower();
  EXPECT_EQ(powers->killAllUseCount, 1);
  EXPECT_TRUE(Panel()->killAllPowerButton->interactable);
  Game::Stop();
}

TEST_F(GymPowers, KillAllTakesOnlyItsCountOfRandomEnemiesAndAChargeComesBackAfterTheCooldown) {
  engine::RunConfig::Set("gym.enabled", "true");
  OwnBothPowers(0);  // one enemy per use
  Play("Standard:1:3");
  Powers* powers = ThePowers();
  ASSERT_NE(powers, nullptr);
  const int living = LivingStandardEnemies();
  ASSERT_GE(living, 2);
  powers->KillAllPower();
  world.Frames(2);
  EXPECT_EQ(LivingStandardEnemies(), living - 1);
  EXPECT_EQ(powers->killAllUseCount, 0);
  world.Frames(60);
  EXPECT_TRUE(Panel()->killAllPowerTimeCounter->Object().ActiveSelf());
  EXPECT_EQ(Panel()->killAllPowerTimeCounter->text, "39");
  Picture("gym-powers-cooldown");
  // The first cooldown is 40 s; the charge is back once it has run, not before.
  world.Frames(60 * 38);
  EXPECT_EQ(powers->killAllUseCount, 0);
  world.Frames(60 * 2);
  EXPECT_EQ(powers->killAllUseCount, 1);
  EXPECT_TRUE(Panel()->killAllPowerButton->interactable);
}

}  // namespace

namespace {

class GoldBarsInLevels : public GymPowers, public ::testing::WithParamInterface<bool> {
 protected:
  ~GoldBarsInLevels() override { engine::RunConfig::Set("gym.enabled", "false"); }
};

// The shipped levels carry gold bars for the gym's upgrades; with the gym switched off they are gone before
// the player sees them.
TEST_P(GoldBarsInLevels, AShippedLevelHoldsItsGoldBarOnlyWhileTheGymIsSwitchedOn) {
  engine::RunConfig::Set("gym.enabled", GetParam() ? "true" : "false");
  Play("Standard:1:2");
  EXPECT_EQ(world.scene.FindObjectsOfType<GymMaterial>().size(), GetParam() ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(Gym, GoldBarsInLevels, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "On" : "Off"; });

}  // namespace
