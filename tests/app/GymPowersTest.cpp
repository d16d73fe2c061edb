/*
 * Plays real levels with the gym's two powers, teleport and kill-all, and checks when their panel
 * exists, what one use spends and when a charge comes back. The tests set gym.enabled and write
 * the player's record before Play, then call Powers directly or tap the screen and step the world
 * by frames. The effects are read back from the scene: the character's position, the count of
 * living enemies and the state of the panel's buttons.
 */
#include <string>

#include "GameRoomFixture.h"
#include "engine/physics/Colliders.h"
#include "gameplay/enemies/NPCEntity.h"
#include "gameplay/enemies/StandardEnemy.h"
#include "gameplay/gym/Powers.h"
#include "gameplay/player/Luchador.h"
#include "ui/gym/UI_Powers.h"

namespace {

class GymPowers : public GameRoomRun {
 protected:
  // A record whose powers are bought at their first level (1 charge each; kill-all takes 1 enemy).
  void OwnBothPowers(int killAllEnemyCountLevel = 0) {
    // Level 0 is an owned power, not a missing one. The enemy count grows by one per level, so 0
    // kills one enemy and 3 kills four.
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
  int LivingStandardEnemies() const {
    int living = 0;
    // An enemy without an entity counts as dead, so the pointer is tested before IsDead().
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
  // A scene without any button passes as well: the && stops before the second lookup is
  // dereferenced.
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

TEST_F(GymPowers, TheTeleportGoesToTheOneSpotTappedAndIgnoresATapOnTwoColliders) {
  engine::RunConfig::Set("gym.enabled", "true");
  OwnBothPowers();
  Play("Standard:1:1");
  ASSERT_NE(Panel(), nullptr);
  Picture("gym-powers");
  Powers* powers = ThePowers();
  ASSERT_NE(powers, nullptr);
  EXPECT_EQ(powers->teleportUseCount, 1);
  // At 0.6 wide, the block at -1.0 stands alone, while the other two span 0.9 to 1.5 and 1.1 to
  // 1.7, so the tap at 1.3 falls inside both.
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

  // The refused tap left the power armed and its charge unspent, so this tap completes the same
  // choice without another TeleportPower() call.
  Tap(Screen({-1.0f, 4.5f}));
  EXPECT_EQ(powers->currentPower, PowerTypes::None);
  EXPECT_EQ(powers->teleportUseCount, 0);
  // The charge goes with the tap itself; these frames let the character arrive.
  world.Frames(40);
  EXPECT_NEAR(CharacterAt().x, -1.0f, 0.05f);
  EXPECT_NEAR(CharacterAt().y, 4.5f, 0.3f);
  EXPECT_FALSE(Panel()->teleportPowerButton->interactable) << "no charge left until the cooldown ends";
}

TEST_F(GymPowers, KillAllKillsUpToItsCountAndTheWinFollowsWhenTheyWereTheLast) {
  engine::RunConfig::Set("gym.enabled", "true");
  OwnBothPowers(3);  // four enemies per use
  Play("Standard:1:1");
  Powers* powers = ThePowers();
  ASSERT_NE(powers, nullptr);
  const int living = LivingStandardEnemies();
  // With no enemy to begin with, the check for zero survivors would pass without a kill.
  ASSERT_GT(living, 0);
  ASSERT_LE(living, 4) << "the level must hold no more enemies than one use kills";
  powers->KillAllPower();
  world.Frames(2);
  EXPECT_EQ(LivingStandardEnemies(), 0);
  EXPECT_EQ(powers->killAllUseCount, 0);
  EXPECT_FALSE(Panel()->killAllPowerButton->interactable);
  // A use without a charge must leave the count at 0 and not take it to -1.
  powers->KillAllPower();
  EXPECT_EQ(powers->killAllUseCount, 0) << "no charge, no use";
  EXPECT_TRUE(FramesUntil([this] { return Controller()->specialPanelVisible; }, 600)) << "the win follows";
}

TEST_F(GymPowers, KillAllTakesOnlyItsCountOfRandomEnemiesAndAChargeComesBackAfterTheCooldown) {
  engine::RunConfig::Set("gym.enabled", "true");
  OwnBothPowers(0);  // one enemy per use
  Play("Standard:1:3");
  Powers* powers = ThePowers();
  ASSERT_NE(powers, nullptr);
  const int living = LivingStandardEnemies();
  // Two enemies are the least that can tell one kill from killing them all.
  ASSERT_GE(living, 2);
  powers->KillAllPower();
  world.Frames(2);
  EXPECT_EQ(LivingStandardEnemies(), living - 1);
  EXPECT_EQ(powers->killAllUseCount, 0);
  // The first cooldown is 40 s; the charge is back once it has run, not before.
  world.Frames(60 * 39);
  EXPECT_EQ(powers->killAllUseCount, 0);
  // At 60 frames a second, 2 + 2340 frames have run, about 39 s; 120 more reach 41 s and so pass
  // the 40 s mark.
  world.Frames(60 * 2);
  EXPECT_EQ(powers->killAllUseCount, 1);
  EXPECT_TRUE(Panel()->killAllPowerButton->interactable);
}

}  // namespace
