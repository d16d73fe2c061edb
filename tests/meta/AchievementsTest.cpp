/*
 * Checks the achievement definitions, the progress records made from them, and the listener that
 * turns game events into look-ups. The manager holds the library of definitions and its own list
 * of records, saveData, which stays empty until SyncLibraryAndSaveData fills it. The event tests
 * rely on that: each look-up in the empty list logs a miss, and the order of the misses shows
 * which achievements an event checked. Stored records live in the player data of UserPreferences.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "core/GameActions.h"
#include "core/save/UserPreferences.h"
#include "engine/data/Resources.h"
#include "engine/platform/PlatformTestSupport.h"
#include "engine/scene/SceneTestSupport.h"
#include "meta/achievements/AchievementProgress.h"
#include "meta/achievements/AchievementsEventHandler.h"
#include "meta/achievements/AchievementsManager.h"
#include "meta/achievements/GPGSIds.h"

namespace {

// Must match the logged text exactly. The library's own message starts with "[Library]" instead,
// so its misses are not counted.
const std::string MISSING_RECORD = "[ACHIEVEMENTS] Couldn't find achievement with given Id: ";

class Achievements : public ::testing::Test {
 protected:
  // Fetched on each call and not kept in a member, so that nothing is created before the fixture's
  // members are ready.
  AchievementsManager& Manager() { return *AchievementsManager::Instance(); }
  PlayerData& Record() { return UserPreferences::Instance()->playerData; }
  // The ids of the progress look-ups that found nothing, in the order they were made.
  std::vector<std::string> MissedLookUps() const {
    std::vector<std::string> ids;
    // The id is what lies between the prefix and the closing full stop: for a line ending in "Id:
    // abc." the length is the prefix plus 4, and taking off the prefix and 1 leaves the 3 letters.
    for (const auto& [level, line] : log.lines)
      if (line.starts_with(MISSING_RECORD))
        ids.push_back(line.substr(MISSING_RECORD.size(), line.size() - MISSING_RECORD.size() - 1));
    return ids;
  }

  // Members are built in this order and destroyed in reverse, so the temporary folder and the log
  // capture are in place before the scene world and outlast it.
  engine::test::TempDataFolder folder;
  engine::test::LogCapture log;
  enginetest::SceneFixture world;
};

AchievementDefinition Definition(const std::string& id, const std::string& category, int orderInCategory) {
  AchievementDefinition d;
  d.GPGSId = id;
  d.category = category;
  d.orderInCategory = orderInCategory;
  return d;
}

// Reduces a list to its ids, so that one comparison checks both content and order.
std::vector<std::string> Ids(const std::vector<AchievementDefinition>& list) {
  std::vector<std::string> ids;
  for (const auto& d : list) ids.push_back(d.GPGSId);
  return ids;
}

TEST_F(Achievements, TheShippedLibraryDefinesEveryIdentifierOnceAndLooksThemUp) {
  AchievementsLibrary& library = Manager().achievementsLibrary;
  ASSERT_EQ(library.achievementsList.size(), GPGSIds::ALL.size());
  std::set<std::string> ids;
  for (const AchievementDefinition& d : library.achievementsList) {
    // Ids have 18 characters and share the first 16, so two ids can differ in their last two
    // characters only.
    EXPECT_EQ(d.GPGSId.size(), 18u) << d.GPGSName;
    EXPECT_GT(d.valueToUnlock, 0.0f) << d.GPGSName;
    EXPECT_EQ(d.GPGSId.substr(0, 16), library.achievementsList.front().GPGSId.substr(0, 16));
    ids.insert(d.GPGSId);
  }
  // A set drops duplicates, so an equal size here, with the equal list size above, means that no
  // id appears twice.
  EXPECT_EQ(ids.size(), GPGSIds::ALL.size());
  const AchievementDefinition* hitman =
      library.GetAchievementDefinition(std::string(GPGSIds::achievement_hitman));
  ASSERT_NE(hitman, nullptr);
  EXPECT_EQ(hitman->GPGSName, "achievement_hitman");
  EXPECT_EQ(hitman->TitleSectionName(), hitman->name + "_Name");

  // Works on a copy, which leaves the manager's library as it was loaded for the comparison.
  AchievementsLibrary synced = library;
  synced.SyncWithGPGS();
  EXPECT_EQ(Ids(synced.achievementsList), Ids(library.achievementsList)) << "the shipped data is in sync";

  EXPECT_EQ(library.GetAchievementDefinition("nope"), nullptr);
  EXPECT_TRUE(log.Mentions("[Library] Couldn't find achievement with given Id: nope."));
}

// The list starts with one id that is no constant and one that is. The sync matches by id, so the
// known definition gets its name corrected, moves to the front once the stale one is dropped, and
// the missing ones follow it.
TEST_F(Achievements, SyncWithTheConstantsRenamesAddsAndDropsDefinitions) {
  AchievementsLibrary library;
  AchievementDefinition known = Definition(std::string(GPGSIds::achievement_sniper), "A", 0);
  known.GPGSName = "old name";
  known.coinsReward = 40;
  library.achievementsList = {Definition("stale", "A", 0), known};
  library.SyncWithGPGS();
  ASSERT_EQ(library.achievementsList.size(), GPGSIds::ALL.size());
  EXPECT_EQ(library.achievementsList.front().GPGSName, "achievement_sniper");
  EXPECT_EQ(library.achievementsList.front().coinsReward, 40) << "a matched definition keeps its data";
  EXPECT_EQ(library.achievementsList[1].GPGSName, "achievement_days_of_fire") << "added in constant order";
}

TEST_F(Achievements, SortingByCategoriesThenPositionOrByIdsIsStable) {
  AchievementsLibrary library;
  // The list order differs from both expected orders: b2 comes first here and last in each sorted
  // result.
  library.achievementsList = {Definition("b2", "B", 0), Definition("a2", "a", 2), Definition("a1", "A", 1),
                              Definition("a0", "A", 2)};
  library.sortingType = SortingType::Categories;
  // Not ordinal: lower-case "a" sorts next to "A", before "B".
  EXPECT_EQ(Ids(library.GetSortedAchievements()), (std::vector<std::string>{"a2", "a1", "a0", "b2"}));
  library.sortingType = SortingType::Ids;
  EXPECT_EQ(Ids(library.GetSortedAchievements()), (std::vector<std::string>{"a0", "a1", "a2", "b2"}));
  // A value outside the enum gives an empty list, not the unsorted one.
  library.sortingType = static_cast<SortingType>(7);
  EXPECT_TRUE(library.GetSortedAchievements().empty());
  EXPECT_EQ(library.achievementsList.front().GPGSId, "b2") << "the library keeps its own order";
}

TEST_F(Achievements, CompletionIsAClampedPercentOfTheValueNeeded) {
  const struct {
    float value, needed, percent;
    bool unlocked;
  } cases[] = {{3, 2, 100, true}, {1, 4, 25, false}, {-1, 4, 0, false}, {0, 0, 100, true}, {2, 2, 100, true}};
  // The percentage is value / needed * 100 held within 0 to 100: 3 of 2 would be 150 and gives
  // 100, -1 of 4 gives 0. With 0 needed there is nothing to divide by, and the record counts as
  // complete.
  for (const auto& c : cases) {
    AchievementSaveData record = AchievementProgress::Make("n", "id", c.needed);
    record.completionValue = c.value;
    EXPECT_FLOAT_EQ(AchievementProgress::CompletionPercent(record), c.percent) << c.value << "/" << c.needed;
    EXPECT_EQ(AchievementProgress::IsUnlocked(record), c.unlocked) << c.value << "/" << c.needed;
  }
  AchievementSaveData record = AchievementProgress::Make("n", "id", 5.0f, "2024-05-01T11:45:12Z");
  record.revealed = true;
  AchievementProgress::Unlock(record);
  EXPECT_TRUE(AchievementProgress::IsUnlocked(record));
  // Reset takes back the progress and the reveal but keeps the time of the last save.
  AchievementProgress::Reset(record);
  EXPECT_FALSE(record.revealed);
  EXPECT_EQ(record.completionValue, 0.0f);
  EXPECT_EQ(record.lastSaved, "2024-05-01T11:45:12Z");
}

TEST_F(Achievements, ProgressRecordsKeepTheRecordFormatThroughTheStore) {
  AchievementSaveData record =
      AchievementProgress::Make("achievement_sniper", "ID", 3.0f, "2024-05-01T11:45:12Z");
  record.revealed = true;
  record.completionValue = 1.5f;
  // The whole text is compared, so a renamed, added or reordered field fails here, and so does a
  // whole number written as 3 instead of 3.0.
  EXPECT_EQ(
      engine::ToJsonText(record),
      "{\"GPGSName\":\"achievement_sniper\",\"GPGSId\":\"ID\",\"revealed\":true,\"completionValue\":1.5,"
      "\"valueNeededToUnlock\":3.0,\"isRewardClaimed\":false,\"coinsReward\":0,"
      "\"lastSaved\":\"2024-05-01T11:45:12Z\"}");

  AchievementsSaveLoadService store;
  std::vector<AchievementSaveData> saved = {record};
  store.Save(saved);
  UserPreferences::Instance()->Save();
  // Starts with a record that was not saved, to show that Load replaces the list it is given and
  // does not add to it.
  std::vector<AchievementSaveData> loaded = {AchievementProgress::Make("stale", "x", 1.0f)};
  store.Load(loaded);
  EXPECT_EQ(loaded, saved);
  EXPECT_EQ(Record().achievements, saved);
}

TEST_F(Achievements, ProgressDoesNothingSoCountsStayZeroAndLookUpsFindNothing) {
  // One stored record gives LoadProgress something to find, so the empty saveData below shows that
  // it isn't copied over. It also shows whether SaveProgress writes the empty list over the stored
  // one.
  Record().achievements = {AchievementProgress::Make("achievement_sniper", "stored", 1.0f)};
  AchievementsManager& manager = Manager();
  const std::string id(GPGSIds::achievement_sniper);
  manager.Initialize();
  manager.LoadProgress();
  manager.ProgressAchievement(id, 5.0f);
  manager.SetAchievementProgress(id, 5.0f);
  manager.UnlockAchievement(id);
  manager.RevealAchievement(id);
  manager.SaveProgress(true);
  EXPECT_TRUE(manager.saveData.empty());
  EXPECT_EQ(manager.GetUnlockedAchievementsCount(), 0);
  EXPECT_EQ(manager.GetTotalAchievementsCount(), 0);
  EXPECT_EQ(manager.GetAchievementSaveData(id), nullptr);
  // One miss for the whole series of calls, so at most one of them logs a failed look-up.
  EXPECT_EQ(MissedLookUps(), std::vector<std::string>{id});
  EXPECT_FALSE(manager.achievementsLoaded);
  EXPECT_EQ(Record().achievements.size(), 1u) << "the stored list stays as the file holds it";
}

TEST_F(Achievements, TheLibraryFillsRecordsWhichThenCountAndReset) {
  AchievementsManager& manager = Manager();
  // Must be set before the sync, which decides from it whether a new record starts out revealed.
  manager.achievementsLibrary.achievementsList[1].canBeHidden = true;
  manager.SyncLibraryAndSaveData();
  // The second sync must find the records of the first and add none.
  manager.SyncLibraryAndSaveData();
  ASSERT_EQ(manager.GetTotalAchievementsCount(), static_cast<int>(GPGSIds::ALL.size())) << "one record each";
  EXPECT_TRUE(manager.saveData[0].revealed);
  EXPECT_FALSE(manager.saveData[1].revealed);
  manager.UnlockAll();
  EXPECT_EQ(manager.GetUnlockedAchievementsCount(), manager.GetTotalAchievementsCount());
  manager.ResetAll();
  EXPECT_EQ(manager.GetUnlockedAchievementsCount(), 0);
  // Resetting clears the progress but keeps the records themselves, so a look-up still succeeds.
  EXPECT_NE(manager.GetAchievementSaveData(std::string(GPGSIds::achievement_hitman)), nullptr);
}

TEST_F(Achievements, AWinLooksTheAchievementsUpInTheOrderOfTheChecks) {
  AchievementsEventHandler::Instance();
  // The listener needs to have run its first frames before the events are raised, or it may not be
  // connected to them yet.
  world.Frames(2);
  const auto lookUps = [](const LevelData& level, int bulletsLeft) {
    GameActions::OnLevelFinished.Invoke(SinglePlayerGameData(GameMode::Standard, level), bulletsLeft, 3);
  };
  LevelData fifth{.worldId = 1, .levelId = 5, .absoluteLevelId = 5, .goldBulletCount = 2};
  LevelData thirtyThird{.worldId = 3, .levelId = 3, .absoluteLevelId = 33, .goldBulletCount = 2};
  // Looked up on every win tried here, after any that depend on the level and the shots used.
  const std::vector<std::string> always = {std::string(GPGSIds::achievement_training_finished),
                                           std::string(GPGSIds::achievement_journey),
                                           std::string(GPGSIds::achievement_perfect_polished),
                                           std::string(GPGSIds::achievement_keep_your_nose_clean),
                                           std::string(GPGSIds::achievement_unstoppable),
                                           std::string(GPGSIds::achievement_something_went_wrong)};
  // One shot on level 5 puts one extra look-up in front, two shots put none, and one shot on level
  // 33 puts two.
  const struct {
    LevelData level;
    int shotsUsed;
    std::vector<std::string> first;
  } cases[] = {
      {fifth, 1, {std::string(GPGSIds::achievement_sharpshooter)}},
      {fifth, 2, {}},
      {thirtyThird,
       1,
       {std::string(GPGSIds::achievement_sharpshooter), std::string(GPGSIds::achievement_sniper)}},
  };
  for (const auto& c : cases) {
    // The log keeps growing, so without this each case would also see the misses of the cases
    // before it.
    log.lines.clear();
    // The event carries the bullets left, not those used, so the shots are taken off the level's
    // full count: one shot used means all but one left.
    lookUps(c.level, c.level.AllBullets() - c.shotsUsed);
    std::vector<std::string> expected = c.first;
    expected.insert(expected.end(), always.begin(), always.end());
    EXPECT_EQ(MissedLookUps(), expected) << c.level.absoluteLevelId << " in " << c.shotsUsed;
  }
  // Failed look-ups leave no records behind.
  EXPECT_EQ(Manager().GetTotalAchievementsCount(), 0);
}

TEST_F(Achievements, TheListenerLooksUpItsLaunchAchievementTwoSecondsAfterItsFirstFrame) {
  AchievementsEventHandler::Instance();
  world.Frames(1);
  world.Frames(100, 1.0f / 60.0f);  // 1.67 s
  EXPECT_TRUE(MissedLookUps().empty());
  // 130 frames at 1/60 s come to 2.17 s, just past the two seconds, while the 100 before fell
  // short of them.
  world.Frames(30, 1.0f / 60.0f);
  EXPECT_EQ(MissedLookUps(), std::vector<std::string>{std::string(GPGSIds::achievement_movie_enthusiast)});
  log.lines.clear();
  // Three events lead to only two look-ups: one of the two unlocked modes has no achievement tied
  // to it.
  GameActions::OnGameModeUnlocked.Invoke(GameMode::Gun);
  GameActions::OnGameModeUnlocked.Invoke(GameMode::Grenades);
  GameActions::OnLevelUnfinished.Invoke();
  EXPECT_EQ(MissedLookUps(),
            (std::vector<std::string>{std::string(GPGSIds::achievement_firestarter),
                                      std::string(GPGSIds::achievement_something_went_wrong)}));
}

}  // namespace
