/*
 * Checks how the list of cabinets, its saved progress and the reward claim work together. The
 * fixture routes skin unlock reports and the cabinet-completed event into its own fields, so a
 * test can count what a claim set off. The path followed is to fill a cabinet with trophies, claim
 * its skin, mark the cabinet completed, save, and read the file back. The in-memory record and the
 * file are checked apart, because a change to the first reaches the second only through a save.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/GameActions.h"
#include "core/save/UserPreferences.h"
#include "engine/data/Resources.h"
#include "engine/platform/PlatformTestSupport.h"
#include "engine/scene/SceneTestSupport.h"
#include "meta/achievements/CabinetReward.h"
#include "meta/achievements/ListOfCabinets.h"
#include "meta/skins/SkinsManager.h"

namespace {

// The arguments follow the field order that the aggregate initialiser needs: current, completed,
// ids. Stored(true, false, {"id1"}) is a current, unfinished cabinet holding one trophy.
CabinetSaveData Stored(bool current, bool completed, std::vector<std::string> ids) {
  return CabinetSaveData{current, completed, std::move(ids)};
}

class Cabinets : public ::testing::Test {
 protected:
  Cabinets() {
    Skins::SkinsManager::reportSkinUnlock = [this](const std::string& name, const std::string& type) {
      reports.push_back(name + ":" + type);
    };
    GameActions::OnCurrentCabinetCompleted.Add(
        Observable::Callback<>::Of(this, 1, std::function<void()>([this] { ++completedEvents; })));
  }
  // Returned by reference, so a test can plant stored cabinets here before a load. An edit made
  // this way is not a save; compare with FromDisk to see what was written.
  PlayerData& Record() { return UserPreferences::Instance()->playerData; }
  ListOfCabinets& List() { return ListOfCabinets::Shared(); }
  // The record as the next run reads it from the file.
  PlayerData FromDisk() { return UserPreferences::Instance()->LoadFromFile(); }
  // Adds made-up trophy ids until the cabinet reports itself full. The loop ends because every
  // pushed id counts as a placed trophy; an empty cabinet with one slot gets just "t0".
  void Fill(CabinetData& cabinet) {
    while (!cabinet.IsFull())
      cabinet.saveData.achievementGPGSIds.push_back("t" + std::to_string(cabinet.TrophiesPlaced()));
  }

  engine::test::TempDataFolder folder;
  engine::test::LogCapture log;
  enginetest::SceneFixture world;
  std::vector<std::string> reports;
  int completedEvents = 0;
};

TEST_F(Cabinets, TheShippedListStartsAtItsFirstCabinetAndEveryRewardIsASkin) {
  // At least two are needed, as the claim test completes cabinets[0] and then reads cabinets[1] as
  // the current one.
  ASSERT_GE(List().cabinets.size(), 2u);
  EXPECT_EQ(List().GetCurrentCabinet(), &List().cabinets.front());
  for (const CabinetData& cabinet : List().cabinets) {
    EXPECT_GT(cabinet.trophiesSlotCount, 0) << cabinet.cabinetName;
    EXPECT_NE(CabinetReward::RewardSkin(cabinet), nullptr) << cabinet.cabinetName;
    EXPECT_FALSE(cabinet.saveData.isCompleted);
  }
  EXPECT_EQ(&ListOfCabinets::Shared(), &List()) << "one list serves every view of the run";
}

TEST_F(Cabinets, StoredRecordsReplaceTheDesignerOnesByIndexAndASaveWritesThemAll) {
  // Four cabinets meet no stored records, fewer than four, and more than four. With 2 stored,
  // indexes 0 and 1 take the stored data while 2 and 3 keep the designer's; with 6, the last two
  // records have no cabinet and are dropped by the save.
  const struct { std::size_t stored; } cases[] = {{0}, {2}, {6}};
  for (const auto& c : cases) {
    // Works on a copy of the loaded asset, so each case starts from the designer's data and not
    // from what the previous case loaded into it.
    ListOfCabinets list = *engine::Resources::LoadData<ListOfCabinets>(ListOfCabinets::LIST_PATH);
    ASSERT_EQ(list.cabinets.size(), 4u);
    // Taken before LoadCabinetsProgress, which overwrites saveData in place and would leave
    // nothing to compare the untouched cabinets with.
    const std::vector<CabinetData> designer = list.cabinets;
    std::vector<CabinetSaveData> stored;
    for (std::size_t i = 0; i < c.stored; ++i)
      stored.push_back(Stored(i == 1, i == 0, {"id" + std::to_string(i)}));
    Record().cabinets = stored;
    list.LoadCabinetsProgress();
    for (std::size_t i = 0; i < list.cabinets.size(); ++i)
      EXPECT_EQ(list.cabinets[i].saveData, i < stored.size() ? stored[i] : designer[i].saveData)
          << i << " of " << c.stored;
    list.SaveCabinetsProgress();
    const PlayerData disk = FromDisk();
    ASSERT_EQ(disk.cabinets.size(), 4u) << c.stored;
    for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(disk.cabinets[i], list.cabinets[i].saveData) << i;
  }
}

// Makes one call more than there are cabinets. Starting at index 0, the first three calls move to
// 1, 2 and 3; the fourth completes the last cabinet but has nowhere to go, and the fifth changes
// nothing. Hence currents 1, 2, 3, 3, 3 and only three true results.
TEST_F(Cabinets, CompletingMovesOnAndTheLastOneStaysCurrent) {
  ListOfCabinets& list = List();
  std::vector<int> currents;
  std::vector<bool> moved;
  for (std::size_t step = 0; step < list.cabinets.size() + 1; ++step) {
    moved.push_back(list.CompleteCabinetAndCheckIfHasNext());
    // Stays -1 if no cabinet is flagged, which would show up in the list of currents.
    int current = -1, completed = 0, flagged = 0;
    for (std::size_t i = 0; i < list.cabinets.size(); ++i) {
      if (list.cabinets[i].saveData.isCurrent) current = static_cast<int>(i), ++flagged;
      completed += list.cabinets[i].saveData.isCompleted;
    }
    EXPECT_LE(flagged, 1) << "at most one current";
    // The current index equals the number of cabinets before it, so index 2 needs at least 2
    // completed. At the end 4 are completed against index 3, hence not an equality.
    EXPECT_GE(completed, current) << "every cabinet before the current one is completed";
    currents.push_back(current);
  }
  EXPECT_EQ(currents, (std::vector<int>{1, 2, 3, 3, 3}));
  EXPECT_EQ(moved, (std::vector<bool>{true, true, true, false, false}));
  EXPECT_TRUE(list.cabinets.back().saveData.isCompleted);
  EXPECT_FALSE(list.HasNextCabinet());
  EXPECT_EQ(list.GetNextCabinet(), nullptr);

  list.ResetCabinets();
  EXPECT_EQ(list.GetCurrentCabinet(), &list.cabinets.front());
  EXPECT_TRUE(list.cabinets.front().saveData.achievementGPGSIds.empty());
}

// Default-made cabinets carry no current flag. The list must then answer null or false and must
// not fall back to completing the first one.
TEST_F(Cabinets, NoCurrentCabinetMeansNothingToCompleteOrFollow) {
  ListOfCabinets list;
  list.cabinets.resize(2);
  EXPECT_EQ(list.GetCurrentCabinet(), nullptr);
  EXPECT_FALSE(list.HasNextCabinet());
  EXPECT_FALSE(list.CompleteCabinetAndCheckIfHasNext());
  EXPECT_FALSE(list.cabinets[0].saveData.isCompleted);
}

TEST_F(Cabinets, AFullCabinetGivesItsSkinOnceSavedAndTellsTheHub) {
  // A reference into the shared list, so what List() does to its first cabinet below is seen
  // through it too.
  CabinetData& cabinet = *List().GetCurrentCabinet();
  const std::string skinId = cabinet.rewardSkinId;
  EXPECT_EQ(CabinetReward::Claim(cabinet), nullptr) << "an empty cabinet gives nothing";
  Fill(cabinet);
  Skins::SkinData* skin = CabinetReward::Claim(cabinet);
  ASSERT_NE(skin, nullptr);
  EXPECT_EQ(skin->id, skinId);
  EXPECT_TRUE(skin->isUnlocked);
  EXPECT_EQ(completedEvents, 1);
  EXPECT_EQ(reports, std::vector<std::string>{skin->name + ":type_2"});
  EXPECT_EQ(FromDisk().unlockedSkinsIds, std::vector<std::string>{skinId}) << "saved at the claim";

  // Completing is a separate step after the claim. The cabinet is still full afterwards, so
  // fullness alone must not be enough for a second reward, a second event or a duplicate id in the
  // record.
  List().CompleteCabinetAndCheckIfHasNext();
  List().SaveCabinetsProgress();
  EXPECT_EQ(CabinetReward::Claim(cabinet), nullptr) << "a claimed cabinet pays once";
  EXPECT_EQ(completedEvents, 1);
  EXPECT_EQ(Record().unlockedSkinsIds, std::vector<std::string>{skinId});
  const PlayerData disk = FromDisk();
  ASSERT_EQ(disk.cabinets.size(), List().cabinets.size());
  EXPECT_TRUE(disk.cabinets[0].isCompleted);
  EXPECT_TRUE(disk.cabinets[1].isCurrent);
  EXPECT_EQ(disk.cabinets[0].achievementGPGSIds.size(), static_cast<std::size_t>(cabinet.trophiesSlotCount));
}

// Null from Claim has two meanings: the cabinet gave nothing, or its skin id is unknown. In the
// second case the completed event still fires once, but no unlock is reported.
TEST_F(Cabinets, AMissingRewardSkinIsLoggedAndTheClaimStillCompletes) {
  CabinetData cabinet;
  cabinet.trophiesSlotCount = 1;
  cabinet.rewardSkinId = "NoSuchSkin";
  Fill(cabinet);
  EXPECT_EQ(CabinetReward::Claim(cabinet), nullptr);
  EXPECT_TRUE(log.Mentions("[Cabinets] No reward skin with Id: NoSuchSkin."));
  EXPECT_EQ(completedEvents, 1);
  EXPECT_TRUE(reports.empty());
}

}  // namespace
