/*
 * Exercises the two kinds of level catalogue through the same queries: one filled world by world
 * by a small builder, and one that works its levels out from the number asked for and has no end.
 * Absolute level numbers start at 1 and run on across worlds, and the lookups turn them into a
 * world, a place within it and a file path. The endless kind also needs its worlds generated
 * before paths can name them; past those it falls back on a list of templates.
 */
#include <gtest/gtest.h>

#include <climits>

#include "core/levels/GameModeData.h"
#include "core/levels/InfinityGameModeData.h"
#include "engine/platform/PlatformTestSupport.h"

namespace {

// The third field of a level runs on across worlds while the fourth restarts at 0 in each, so with
// 2 worlds of 3 levels, level 5 is {2, 2, 5, 1}.
GameModeData Authored(int worlds, int levelsPerWorld) {
  GameModeData mode;
  mode.gameMode = GameMode::Gun;
  mode.levelsPath = "Levels/Gun/";
  int absolute = 1;
  for (int w = 1; w <= worlds; ++w) {
    WorldData world;
    world.worldId = w;
    for (int l = 1; l <= levelsPerWorld; ++l) world.AddLevel(LevelData{w, l, absolute++, l - 1});
    mode.worldsData.push_back(world);
  }
  return mode;
}

TEST(GameModeData, LevelsWorldsAndTheirEnds) {
  const GameModeData mode = Authored(2, 3);
  EXPECT_EQ(mode.OverallLevels(), 6);
  EXPECT_EQ(mode.TotalStarsCountInMode(), 18);
  EXPECT_EQ(mode.GetLevel(5), (LevelData{2, 2, 5, 1}));
  EXPECT_EQ(mode.GetLevel(5)->AllBullets(), 4);
  // Level 7 is one past the six authored ones, so the lookup comes back empty instead of clamping
  // to the last level.
  EXPECT_FALSE(mode.GetLevel(7));
  EXPECT_TRUE(mode.IsLastWorldLevel(3));
  EXPECT_FALSE(mode.IsLastWorldLevel(4));
  EXPECT_TRUE(mode.IsLastWorldLevel(6));  // the last level of the last world
  // The pair is a zero-based place and the world's size: level 5 is second among levels 4 to 6,
  // which gives (1, 3).
  EXPECT_EQ(mode.GetLevelSequenceNumbers(5), std::make_pair(1, 3));
  EXPECT_EQ(mode.GetLastWorld()->worldId, 2);
  EXPECT_EQ(mode.GetWorldLevels(1).size(), 3u);
  EXPECT_EQ(mode.GetLevelPath(*mode.GetLevel(5)), "Levels/Gun/Level2_2");
}

TEST(InfinityGameModeData, NumbersLevelsThreeAWorldWithoutEnd) {
  InfinityGameModeData mode;
  EXPECT_EQ(mode.OverallLevels(), INT_MAX);
  // With three levels a world, (7 - 1) / 3 + 1 is world 3 and (7 - 1) % 3 + 1 is its level 1.
  EXPECT_EQ(mode.GetLevel(7), (LevelData{3, 1, 7, 3}));
  EXPECT_TRUE(mode.IsLastWorldLevel(9));
  EXPECT_FALSE(mode.IsLastWorldLevel(8));
  EXPECT_TRUE(mode.IsLastWorldLevel(INT_MAX - 1));  // 2147483646 is the third level of its world
  EXPECT_EQ(mode.GetLevelSequenceNumbers(8), std::make_pair(1, 3));
  const auto world = mode.GetWorld(4);
  ASSERT_EQ(world->levels.size(), 3u);
  // World 4 starts after 3 * 3 levels, hence absolute number 10.
  EXPECT_EQ(world->levels[0], (LevelData{4, 1, 10, 3}));
  EXPECT_EQ(world->levels[2], (LevelData{4, 3, 12, 3}));
  // The last world's ids leave the 32-bit range and wrap as the stored ints do.
  EXPECT_EQ(mode.GetLastWorld()->worldId, 2147483547);
}

TEST(InfinityGameModeData, LevelsBeyondTheAuthoredWorldsCycleThroughTheRepeatableTemplates) {
  InfinityGameModeData mode;
  mode.levelsPath = "Levels/Endless/";
  mode.generateWorlds = 10;
  // Ten worlds of three levels end at level 30, so 31 is the first number that has to take a
  // template.
  mode.GenerateLevels();
  ASSERT_EQ(mode.GetWorlds().size(), 10u);
  // Past level 30 the template index is (level - 31) % 4: 31 gives A, 34 gives D and 35 comes
  // round to A again.
  mode.repeatableLevels = {"A", "B", "C", "D"};
  struct Case {
    int level;
    const char* path;
  } cases[] = {{30, "Levels/Endless/Level10_3"},
               {31, "Levels/Endless/A"},
               {34, "Levels/Endless/D"},
               {35, "Levels/Endless/A"},
               {1, "Levels/Endless/Level1_1"}};
  for (const Case& c : cases) EXPECT_EQ(mode.GetLevelPath(*mode.GetLevel(c.level)), c.path) << c.level;
}

TEST(InfinityGameModeData, NoRepeatableTemplatesGivesNoPathAndAnError) {
  engine::test::LogCapture log;
  InfinityGameModeData mode;
  // No worlds were generated here, so even level 4 needs a template, and the list is empty.
  EXPECT_EQ(mode.GetLevelPath(*mode.GetLevel(4)), "");
  EXPECT_EQ(log.Errors(), 1);
}

}  // namespace
