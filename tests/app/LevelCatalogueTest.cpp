#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/GameRoomFixture.h"
#include "core/bosses/IBoss.h"
#include "gameplay/enemies/NPCEntity.h"
#include "ui/hud/UI_BulletsList.h"

namespace {

struct CatalogueLevel {
  std::string mode;
  int world = 0;
  int level = 0;
  int goldBullets = 0;
  std::string Choice() const { return mode + ":" + std::to_string(world) + ":" + std::to_string(level); }
};

// Every level that the shipped catalogues list, read from their files as the designer wrote them.
std::vector<CatalogueLevel> ShippedLevels() {
  std::vector<CatalogueLevel> levels;
  for (const char* mode : {"Standard", "Gun", "Grenades"}) {
    std::ifstream in(std::string(TS_SOURCE_DIR) + "/data/Resources/GameModes/" + mode + ".json");
    const auto catalogue = nlohmann::json::parse(in, nullptr, false);
    if (catalogue.is_discarded() || !catalogue.contains("worldsData")) continue;
    for (const auto& world : catalogue["worldsData"])
      for (const auto& level : world["levels"])
        levels.push_back(
            {mode, level.value("worldId", 0), level.value("levelId", 0), level.value("goldBulletCount", 0)});
  }
  return levels;
}

class ShippedLevel : public GameRoomRun, public ::testing::WithParamInterface<CatalogueLevel> {
 protected:
  int DeadEnemies() const {
    int dead = 0;
    for (NPCEntity* npc : world.scene.FindObjectsOfType<NPCEntity>()) dead += npc->IsDead();
    return dead;
  }
};

}  // namespace

TEST(ShippedLevels, EveryModeHasTwoWorldsOfFiveLevels) {
  const std::vector<CatalogueLevel> levels = ShippedLevels();
  for (const char* mode : {"Standard", "Gun", "Grenades"}) {
    for (int world = 1; world <= 2; ++world) {
      int count = 0;
      for (const CatalogueLevel& level : levels) count += level.mode == mode && level.world == world;
      EXPECT_EQ(count, 5) << mode << " world " << world;
    }
  }
}

// Built from its template in the game room, each level stands still until the player acts: no error
// line, every enemy alive and announced, and the ammunition of its catalogue entry.
TEST_P(ShippedLevel, BuildsWithoutAnErrorAndWaitsForThePlayer) {
  const CatalogueLevel& entry = GetParam();
  Play(entry.Choice());
  ASSERT_TRUE(InLevel());
  world.Frames(240);
  for (const std::string& line : FaultLines()) ADD_FAILURE() << line;
  // A staged boss counts its own hits and never announces itself as an enemy.
  const bool boss = !world.scene.FindObjectsOfType<IBoss>().empty();
  EXPECT_TRUE(Controller()->totalEnemies > 0 || boss) << "no enemy and no boss";
  EXPECT_EQ(static_cast<int>(Controller()->spawnedEnemies.size()), Controller()->totalEnemies);
  EXPECT_EQ(DeadEnemies(), 0) << "an enemy died before the first shot";
  EXPECT_FALSE(Controller()->specialPanelVisible) << "the level ended by itself";
  if (entry.mode == "Standard") return;  // its shots are not counted
  EXPECT_EQ(Controller()->GameRoomUI()->Bullets()->BulletsLeft(), 3 + entry.goldBullets);
}

INSTANTIATE_TEST_SUITE_P(Catalogues, ShippedLevel, ::testing::ValuesIn(ShippedLevels()),
                         [](const ::testing::TestParamInfo<CatalogueLevel>& info) {
                           return info.param.mode + "_" + std::to_string(info.param.world) + "_" +
                                  std::to_string(info.param.level);
                         });
