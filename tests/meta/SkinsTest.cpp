/*
 * Drives the skin catalogue against a fresh player record: equipping, unlocking, random picks and
 * recovery from stored ids that no longer exist. Each unlock can be seen in three places, which
 * the fixture collects: the report callback, the OnSkinUnlocked event and the save lines in the
 * log. The manager reads the stored record when it is first asked for, so a test that needs a
 * special record edits it before calling Manager().
 */
#include <gtest/gtest.h>

#include "core/GameActions.h"
#include "core/save/UserPreferences.h"
#include "engine/platform/PlatformTestSupport.h"
#include "engine/scene/SceneTestSupport.h"
#include "meta/skins/SkinsManager.h"

namespace {

class SkinsCatalogue : public ::testing::Test {
 protected:
  SkinsCatalogue() {
    Skins::SkinsManager::reportSkinUnlock = [this](const std::string& name, const std::string& type) {
      reports.push_back(name + ":" + type);
    };
    GameActions::OnSkinUnlocked.Add(Observable::Callback<Skins::SkinData&>::Of(
        this, 1, [this](Skins::SkinData& s) { unlocked.push_back(s.id); }));
  }
  PlayerData& Record() { return UserPreferences::Instance()->playerData; }
  Skins::SkinsManager& Manager() { return *Skins::SkinsManager::Instance(); }
  // Counts saves by their exact log line, so the text here must stay equal to the one the save
  // writes.
  int Saves() const {
    int n = 0;
    for (const auto& [level, line] : log.lines) n += line == "Saving User Preferences";
    return n;
  }

  engine::test::TempDataFolder folder;
  engine::test::LogCapture log;
  enginetest::SceneFixture world;
  std::vector<std::string> reports, unlocked;
};

TEST_F(SkinsCatalogue, ANewRecordWearsTheDefaultSkinAndIsSavedOnce) {
  Record();
  Manager();
  EXPECT_EQ(Record().equipedSkinId, "Default");
  EXPECT_EQ(Saves(), 1);
  EXPECT_TRUE(Manager().SkinExists("Blue"));
  EXPECT_TRUE(Manager().SkinExists("Vundo"));
  EXPECT_EQ(Manager().LockedSkins(), Manager().SkinsAmount() - 1);
}

TEST_F(SkinsCatalogue, UnlockingAddsOnceAndReportsEveryTime) {
  Skins::SkinData* blue = Manager().GetSkinData("Blue");
  ASSERT_NE(blue, nullptr);
  const int before = Saves();
  // The last argument asks for a save. The first unlock leaves the file alone; the second adds
  // nothing to the record but still saves and reports.
  Manager().UnlockSkin(*blue, "received_from_chests", false);
  EXPECT_EQ(Saves(), before) << "not saved until asked";
  Manager().UnlockSkin(*blue, "bought_in_the_store", true);
  EXPECT_EQ(Saves(), before + 1);
  EXPECT_EQ(Record().unlockedSkinsIds, std::vector<std::string>{"Blue"});
  EXPECT_EQ(unlocked, std::vector<std::string>{"Blue"});
  EXPECT_EQ(reports, (std::vector<std::string>{"Blue:received_from_chests", "Blue:bought_in_the_store"}));
}

TEST_F(SkinsCatalogue, RandomLockedSkinsAreAtMostTheLockedOnes) {
  Manager().UnlockAllSkins();
  EXPECT_TRUE(Manager().GetRandomLockedSkins(2).empty());
  EXPECT_TRUE(reports.empty()) << "the console unlock reports nothing";
  const auto firstRun = unlocked;
  Manager().UnlockAllSkins();
  EXPECT_EQ(unlocked, firstRun) << "a second run raises nothing";
  // Locks one skin again in the catalogue only, so a request for two can find just one.
  Manager().skinsList.Find("Vundo")->isUnlocked = false;
  const auto one = Manager().GetRandomLockedSkins(2);
  ASSERT_EQ(one.size(), 1u);
  EXPECT_EQ(one[0]->id, "Vundo");
}

TEST_F(SkinsCatalogue, EquipByIdIgnoresUnknownIdsAndDoesNotUnlock) {
  Manager().EquipSkin(std::string("NoSuchSkin"));
  EXPECT_EQ(Record().equipedSkinId, "Default");
  Manager().EquipSkin(std::string("Vundo"));
  EXPECT_EQ(Record().equipedSkinId, "Vundo");
  EXPECT_FALSE(Manager().GetSkinData("Vundo")->isUnlocked);
}

TEST_F(SkinsCatalogue, AStoredSkinThatNoLongerExistsFallsBackToTheDefault) {
  Record().equipedSkinId = "Removed";
  Record().unlockedSkinsIds = {"Removed", "Blue"};
  Manager();
  EXPECT_TRUE(Manager().GetSkinData("Blue")->isUnlocked);
  // The unknown id survives loading. It is the CurrentSkin call below that falls back and rewrites
  // the record, so this check has to come first.
  EXPECT_EQ(Record().equipedSkinId, "Removed");
  ASSERT_NE(Manager().CurrentSkin(), nullptr);
  EXPECT_EQ(Manager().CurrentSkin()->id, "Default");
  EXPECT_EQ(Record().equipedSkinId, "Default");
  // The unknown id also stays in the unlocked list, beside Blue.
  EXPECT_EQ(Record().unlockedSkinsIds.size(), 2u);
}

}  // namespace
