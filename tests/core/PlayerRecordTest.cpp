/*
 * Tests how a player's record is stored and read back. Saving turns PlayerData into compact JSON,
 * encrypts it and writes it as base64 text; loading goes the other way, keeps a copy of a file it
 * cannot fully read, and chooses between the local and a remote record by play time. Independent
 * reference code checks the stored form, so an error shared by both directions cannot hide. The
 * file tests work in a temporary folder, while the sign-in state and the clock event are static
 * and are put back by the tests that change them.
 */
#include <gtest/gtest.h>

#include "engine/services/PlayGames.h"

#include <filesystem>
#include <functional>

#include "CoreSceneFixture.h"
#include "ReferenceDes.h"
#include "core/GameActions.h"
#include "core/save/BuildSettings.h"
#include "core/save/DES.h"
#include "core/save/PlayerCurrency.h"
#include "core/save/UserPreferences.h"
#include "engine/platform/PlatformTestSupport.h"

namespace {

using engine::test::LogCapture;
using engine::test::ReadText;
using engine::test::TempDataFolder;
using engine::test::WriteText;

// A record in which every field differs from a new record's value.
PlayerData EveryFieldChanged() {
  // The round-trip tests can only notice a lost field if it differs here, so a field added to
  // PlayerData needs a line in this function. Neighbouring counters get different numbers, so that
  // two swapped fields show up as well.
  PlayerData d;
  d.music = false;
  d.sound = false;
  d.blood = false;
  d.vibration = false;
  d.displayedInterstitialAdsNumber = 5;
  d.watchedV4VCAdsNumber = 6;
  d.completedGamesNumber = 7;
  d.gameRestarts = 8;
  d.gameRuns = 9;
  d.levelsCounter = 10;
  d.levelsCompleted = 11;
  d.gameRated = true;
  d.rateAppsShowed = 12;
  d.stagesSkiped = 13;
  d.skipWorld = 14;
  d.chestPanelOpenedTimes = 15;
  // Gun is added before Standard, although its number is higher, so that the JSON test can see
  // that the order of adding is kept.
  d.moneyStorage.AddMoney(GameMode::Gun, 120);
  d.moneyStorage.AddMoney(GameMode::Standard, 40);
  d.adsDisabled_IAP = true;
  d.allLevelsUnlocked_IAP = true;
  d.gymMaterials = 16;
  d.money = 17;
  d.gems = 18;
  d.gymUnlocked = true;
  d.showGymPanelAtStart = true;
  d.firstGymUnlock = true;
  d.firstForceUse = true;
  d.gymLevels = {{2, true}, {0, false}};
  d.teleportCooldownLevel = 1;
  d.teleportNumberOfUseLevel = 2;
  d.killAllEnemyCountLevel = 3;
  d.killAllCooldownLevel = 4;
  d.killAllNumberOfUseLevel = 5;
  d.bankLocked = false;
  d.bankTimeBetweenMoneyAddLevel = 6;
  d.bankCapacityLevel = 7;
  d.bankMoneyPerMinuteLevel = 8;
  d.cheapestUpgradeCost = 900;
  d.bankExitDate = "2024-05-01T11:45:12Z";
  d.bankMoney = 19;
  // A letter outside ASCII and quotation marks make the writer and the reader deal with encoding
  // and escaping.
  d.playerName = "Zoë \"Z\"";
  d.userId = "u-1";
  d.saveDate = "2024-05-01T13:45:12+02:00";
  d.RODOAccepted = true;
  d.showNewTagOnKillingSpreeGameMode = false;
  d.showNewTagOnBombsGameMode = false;
  d.displayedAdsDiscounts = 20;
  d.totalPlayTime = SerializableTimeSpan(3, 4, 5);
  d.achievements = {{"Name", "Cg-1", true, 0.1f, 12.5f, true, 50, "yesterday"}};
  d.cabinets = {{true, false, {"Cg-1", "Cg-2"}}};
  d.unlockedSkinsIds = {"skin_a", "skin_b"};
  d.equipedSkinId = "skin_b";
  d.visitedBonusLevelIDs = {3, 1};
  d.coinsAdsWatched = 21;
  d.extraMoneySkipped = 22;
  d.currentMoneyMultiplier = 3;
  d.enemiesKilled = {{GameMode::Standard, 4}, {GameMode::Gun, 5}, {GameMode::Grenades, 6}};
  return d;
}

TEST(PlayerData, NewRecordHoldsTheFirstStartValues) {
  const PlayerData d;
  EXPECT_EQ(d.money, 100);
  EXPECT_EQ(d.gems, 30);
  EXPECT_TRUE(d.music && d.sound && d.blood && d.vibration);
  EXPECT_EQ(d.currentMoneyMultiplier, 1);
  EXPECT_EQ(d.teleportCooldownLevel, -1);
  EXPECT_EQ(d.bankMoneyPerMinuteLevel, -1);
  EXPECT_TRUE(d.bankLocked);
  ASSERT_EQ(d.enemiesKilled.size(), 3u);
  EXPECT_EQ(d.enemiesKilled[0], (KilledBufforKeyValuePair{GameMode::Standard, 0}));
  EXPECT_EQ(d.enemiesKilled[2], (KilledBufforKeyValuePair{GameMode::Grenades, 0}));
}

TEST(PlayerData, JsonKeepsFieldOrderNumbersForModesAndNoWhiteSpace) {
  const std::string json = UserPreferences::ToJson(PlayerData{});
  // Uses a new record, because a blank inside a text value, such as the player name above, would
  // be found as well.
  EXPECT_EQ(json.find_first_of(" \n\t"), std::string::npos);
  // Searching backwards from position 0 can match only at the very start, so this checks the
  // beginning of the text.
  EXPECT_EQ(json.rfind("{\"music\":true,\"sound\":true,\"blood\":true,\"vibration\":true,", 0), 0u);
  EXPECT_NE(
      json.find("\"chestPanelOpenedTimes\":0,\"moneyStorage\":{\"moneyStorages\":[]},\"adsDisabled_IAP\""),
      std::string::npos);
  EXPECT_NE(json.find("\"totalPlayTime\":{\"_hours\":0,\"_minutes\":0,\"_seconds\":0},\"achievements\":[]"),
            std::string::npos);
  // The closing brackets are part of the search: they show that this list is the last field of the
  // record.
  EXPECT_NE(json.find("\"currentMoneyMultiplier\":1,\"enemiesKilled\":[{\"mode\":1,\"enemiesKilled\":0},"
                      "{\"mode\":2,\"enemiesKilled\":0},{\"mode\":3,\"enemiesKilled\":0}]}"),
            std::string::npos);

  const std::string changed = UserPreferences::ToJson(EveryFieldChanged());
  // Modes are written as numbers, 2 for Gun and 1 for Standard, in the order in which money was
  // first added.
  EXPECT_NE(changed.find("\"moneyStorages\":[{\"mode\":2,\"money\":120},{\"mode\":1,\"money\":40}]"),
            std::string::npos);
  EXPECT_NE(changed.find("\"completionValue\":0.1,\"valueNeededToUnlock\":12.5"), std::string::npos);
}

TEST(PlayerData, JsonReadsBackEveryFieldAndKeepsNewValuesForAbsentOrMistypedKeys) {
  const PlayerData original = EveryFieldChanged();
  EXPECT_EQ(UserPreferences::FromJson(UserPreferences::ToJson(original)), original);

  // Only money fits its field. Text for a number, a number for a flag and a number for a list are
  // each passed over, and those fields keep what a new record holds; the read as a whole still
  // succeeds.
  const auto partial = UserPreferences::FromJson(R"({"money":5,"gems":"many","music":1,"gymLevels":7})");
  ASSERT_TRUE(partial);
  PlayerData expected;
  expected.money = 5;
  EXPECT_EQ(*partial, expected);

  // Unlike a single bad field, a top level that is no object, or text that breaks off, gives no
  // record at all.
  EXPECT_FALSE(UserPreferences::FromJson("[1,2]"));
  EXPECT_FALSE(UserPreferences::FromJson("{\"money\":"));
}

class UserPreferencesFile : public ::testing::Test {
 protected:
  TempDataFolder folder;
  LogCapture log;
  // Built from folder, so it must stay declared after it: members are initialized in the order of
  // declaration.
  std::filesystem::path file = folder.path / "userPreferences.dat";
};

TEST_F(UserPreferencesFile, MissingFileGivesTheNewRecordAndSaveLoadGivesBackEveryField) {
  UserPreferences first;
  EXPECT_EQ(first.LoadFromFile(), PlayerData{});
  EXPECT_TRUE(log.Mentions("Local User Preferences doesn't exists"));

  first.playerData = EveryFieldChanged();
  first.Save();
  EXPECT_TRUE(log.Mentions("Saving User Preferences"));
  ASSERT_TRUE(std::filesystem::exists(file));

  UserPreferences second;
  second.Load();
  EXPECT_TRUE(second.loadingCompleted);
  PlayerData expected = EveryFieldChanged();
  // Taken over from the loaded record and so left out of the comparison; the next line only asks
  // that there is a date.
  expected.saveDate = second.playerData.saveDate;
  EXPECT_FALSE(expected.saveDate.empty());
  EXPECT_EQ(second.playerData, expected);
}

TEST_F(UserPreferencesFile, StoredTextIsBase64OfDesCbcOfTheJsonUnderTheRecordKey) {
  UserPreferences prefs;
  prefs.playerData = EveryFieldChanged();
  prefs.Save();
  const std::string stored = ReadText(file);
  EXPECT_EQ(stored.find_first_of("\r\n "), std::string::npos);

  // Decoded with the reference code instead of the game's own DES class: two matching mistakes in
  // its encryption and decryption would cancel out in a plain round trip.
  const auto cipher = reference::Base64Decode(stored);
  ASSERT_TRUE(cipher);
  const auto json = reference::DesCbcDecrypt(*cipher, BuildSettings::PLAYER_RECORD_KEY);
  ASSERT_TRUE(json);
  EXPECT_EQ(*json, UserPreferences::ToJson(prefs.playerData));
  const auto underOtherKey = reference::DesCbcDecrypt(*cipher, BuildSettings::PROGRESS_FILE_KEY);
  // A wrong key usually leaves invalid padding, but the padding can come out valid by chance.
  // Either a failure or a different text is therefore accepted.
  EXPECT_TRUE(!underOtherKey || *underOtherKey != *json);
}

TEST(ReferenceDes, MatchesTheClassicKnownBlock) {
  // Key 133457799BBCDFF1, plain 0123456789ABCDEF, cipher 85E813540F0AB405.
  EXPECT_EQ(reference::Block(0x0123456789ABCDEFull, 0x133457799BBCDFF1ull, false), 0x85E813540F0AB405ull);
  // The last argument chooses the direction: false encrypts and true decrypts, so the same pair of
  // blocks checks both.
  EXPECT_EQ(reference::Block(0x85E813540F0AB405ull, 0x133457799BBCDFF1ull, true), 0x0123456789ABCDEFull);
}

TEST_F(UserPreferencesFile, DamagedFileIsKeptAsideAndTheStartGoesOnWithTheNewRecord) {
  // Each case gets one stage further before it fails: characters outside base64; four base64
  // characters, which give three bytes where DES needs multiples of eight; a proper cipher of JSON
  // that breaks off; and valid JSON that is not an object.
  struct Case {
    const char* what;
    std::string content;
  } cases[] = {
      {"not base64", "@@not base64@@"},
      {"wrong cipher length", "QUJD"},
      {"not JSON", DES::EncryptToBase64("{\"money\":", UserPreferences::DESKey)},
      {"JSON but no record", DES::EncryptToBase64("42", UserPreferences::DESKey)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Clears the copy left by the previous case. With that name taken, the next copy would get a
    // numbered one and the check below would read old content.
    std::filesystem::remove(folder.path / "userPreferences.dat.corrupt");
    WriteText(file, c.content);
    const int errorsBefore = log.Errors();
    UserPreferences prefs;
    // Differs from the new record's 100, so the comparison after loading shows that the failed
    // load resets the record instead of leaving it as it was.
    prefs.playerData.money = 5;
    prefs.Load();
    EXPECT_TRUE(prefs.loadingCompleted);
    EXPECT_EQ(prefs.playerData, PlayerData{});
    EXPECT_EQ(log.Errors(), errorsBefore + 1);
    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_EQ(ReadText(folder.path / "userPreferences.dat.corrupt"), c.content);

    // The damaged file has been moved away, so saving starts a fresh one, which must load normally
    // with the first-start money.
    prefs.Save();
    UserPreferences again;
    again.Load();
    EXPECT_EQ(again.playerData.money, 100);
  }
}

TEST_F(UserPreferencesFile, LoadTakesTheRemoteRecordUnlessTheLocalOneHasPlayedLonger) {
  // Equal play times go to the remote record, as 7 against 7 shows; only a longer local time, 9
  // against 7, keeps the local one. Without a remote record the local one is taken.
  struct Case {
    int localMinutes;
    std::optional<int> remoteMinutes;
    bool takesRemote;
  } cases[] = {{5, 7, true}, {7, 7, true}, {9, 7, false}, {5, std::nullopt, false}};
  for (const Case& c : cases) {
    UserPreferences writer;
    writer.playerData.totalPlayTime = SerializableTimeSpan(c.localMinutes, 0);
    // Money marks the origin: 1 for the local record, 2 for the remote one.
    writer.playerData.money = 1;
    writer.Save();

    UserPreferences prefs;
    if (c.remoteMinutes) {
      PlayerData remote;
      remote.totalPlayTime = SerializableTimeSpan(*c.remoteMinutes, 0);
      remote.money = 2;
      prefs.remoteData = remote;
    }
    prefs.Load();
    EXPECT_EQ(prefs.playerData.money, c.takesRemote ? 2 : 1) << c.localMinutes;
    // Loading uses up the remote record even when the local one wins, so a later load cannot apply
    // it again.
    EXPECT_FALSE(prefs.remoteData.has_value());
  }
}

TEST_F(UserPreferencesFile, RemoteSlotRoundTripsThroughThePlayGamesStandIn) {
  UserPreferences signedOut;
  signedOut.TestSave();
  signedOut.LoadRemote();
  EXPECT_TRUE(log.Mentions("[LOAD GAME] User not authenticated, remote load failed"));
  EXPECT_FALSE(signedOut.remoteData);

  engine::PlayGames::SetSignedIn(true);
  UserPreferences writer;
  // Signed in, but nothing has been saved yet: an empty slot is reported and does not count as a
  // record.
  writer.LoadRemote();
  EXPECT_TRUE(log.Mentions("[LOAD GAME] Loaded empty string - returning"));
  writer.playerData.money = 77;
  writer.playerData.totalPlayTime = SerializableTimeSpan(12, 0);
  writer.TestSave();
  EXPECT_TRUE(log.Mentions("[SAVE GAME] Saved Game with status: Success"));
  writer.TestSave();  // within the interval: no second save
  // Counts over both saves: the second must return before it even opens the remote file.
  EXPECT_EQ(log.Count("[SAVE GAME] Open file succeded"), 1);

  UserPreferences reader;
  reader.LoadRemote();
  EXPECT_FALSE(reader.waitingForGPGS);
  ASSERT_TRUE(reader.remoteData);
  EXPECT_EQ(reader.remoteData->money, 77);
  reader.Load();  // no local file: the remote record is taken
  EXPECT_EQ(reader.playerData.money, 77);
  // The sign-in state is static and would otherwise carry over into later tests.
  engine::PlayGames::SetSignedIn(false);
}

TEST(PlayTimeClock, EachStepAddsTenSecondsAndTellsTheHub) {
  UserPreferences prefs;
  // Ten seconds from 0:59:55 carry through both places: 65 seconds become a minute and 5, and 60
  // minutes become an hour, giving 1:00:05.
  prefs.playerData.totalPlayTime = SerializableTimeSpan(0, 59, 55);
  int heard = 0;
  const auto listener = Observable::Callback<int>::Of(&heard, 1, [&heard](int s) { heard += s; });
  GameActions::OnClockUpdateTick.Add(listener);
  prefs.PlayTimeClockStep();
  // The event is static while the lambda refers to a local variable, so the listener has to go
  // before the test returns.
  GameActions::OnClockUpdateTick.Remove(listener);
  EXPECT_EQ(prefs.playerData.totalPlayTime, SerializableTimeSpan(1, 0, 5));
  EXPECT_EQ(heard, 10);
}

}  // namespace

namespace {

using engine::test::ReadText;
using engine::test::WriteText;

class StoredNumbers : public coretest::CoreSceneFixture {
 protected:
  std::filesystem::path file = folder.path / "userPreferences.dat";

  // The record a start reads from a file holding `json`.
  PlayerData LoadFrom(const std::string& json) {
    WriteText(file, DES::EncryptToBase64(json, UserPreferences::DESKey));
    UserPreferences prefs;
    prefs.Load();
    return prefs.playerData;
  }
};

TEST_F(StoredNumbers, ValuesOutOfTheirFieldsRangeAreRejectedOneByOneAndNamed) {
  // Whole numbers written with a fraction, such as 250.0, are accepted. 1e20 does not fit,
  // 2147483648 is one above the largest int, and 2.5 is not whole; each is left at its new value
  // and named, while good neighbours are still read.
  struct Case {
    const char* json;
    std::function<void(PlayerData&)> expect;  // what the read changes in a new record
    const char* unreadable;                   // named in the warning; "" when everything reads
  } cases[] = {
      {R"({"money":250.0,"gems":-3.0})", [](PlayerData& d) { d.money = 250, d.gems = -3; }, ""},
      {R"({"money":1e20,"gems":7})", [](PlayerData& d) { d.gems = 7; }, "money"},
      {R"({"gameRuns":2147483648,"gems":2.5})", [](PlayerData&) {}, "gameRuns, gems"},
      {R"({"visitedBonusLevelIDs":[4,1e300,5.0,"6"]})",
       [](PlayerData& d) {
         // Bad list elements are dropped and the rest close up, yet the warning names their
         // positions in the stored list, 1 and 3.
         d.visitedBonusLevelIDs = {4, 5};
       },
       "visitedBonusLevelIDs[1], visitedBonusLevelIDs[3]"},
      {R"({"achievements":[{"completionValue":1e39,"coinsReward":7,"valueNeededToUnlock":3}]})",
       [](PlayerData& d) {
         // 1e39 is beyond the largest float, about 3.4e38. Only that member keeps its default; the
         // rest of the achievement is read.
         d.achievements.resize(1);
         d.achievements[0].coinsReward = 7;
         d.achievements[0].valueNeededToUnlock = 3.0f;
       },
       "achievements[0].completionValue"},
      {R"({"totalPlayTime":{"_hours":3.0,"_minutes":-1e20},"enemiesKilled":[{"mode":2,"enemiesKilled":1e10}]})",
       [](PlayerData& d) {
         // The same holds inside nested objects: the hours are read and the minutes stay 0. The
         // stored list replaces the three default entries with its single one, whose count stays 0
         // because 1e10 does not fit an int.
         d.totalPlayTime = SerializableTimeSpan(3, 0, 0);
         d.enemiesKilled = {{GameMode::Gun, 0}};
       },
       "totalPlayTime._minutes, enemiesKilled[0].enemiesKilled"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json);
    // Empties the folder, so that a copy kept by the previous case is not taken for one made by
    // this case.
    for (const auto& entry : std::filesystem::directory_iterator(folder.path)) std::filesystem::remove(entry);
    log.lines.clear();
    PlayerData expected;
    c.expect(expected);
    EXPECT_EQ(LoadFrom(c.json), expected);
    EXPECT_EQ(log.Errors(), 0);
    // For a fully readable record the text searched for is the bare start of the warning, which
    // then must not appear at all.
    const bool partly = *c.unreadable != '\0';
    EXPECT_EQ(log.Mentions(std::string("could not be read and keep their new values: ") + c.unreadable),
              partly);
    // The original stays in place and, when partly unreadable, is also kept aside before any save.
    EXPECT_EQ(DES::DecryptFromBase64(ReadText(file), UserPreferences::DESKey), c.json);
    EXPECT_EQ(std::filesystem::exists(folder.path / "userPreferences.dat.corrupt"), partly);
    if (partly) {
      EXPECT_EQ(ReadText(folder.path / "userPreferences.dat.corrupt"), ReadText(file));
    }
  }
}

TEST_F(StoredNumbers, EveryPartlyReadOrDamagedRecordKeepsACopyOfItsOwn) {
  const std::string partly = DES::EncryptToBase64(R"({"money":"lots","gems":5})", UserPreferences::DESKey);
  const std::string damaged = "@@not base64@@";
  // Each round overwrites the file, loads it and saves over it, so afterwards the original content
  // survives only in its copy. The third content equals the first and still gets a copy of its
  // own, numbered 2, instead of replacing or sharing an earlier one.
  for (const std::string& content : {partly, damaged, partly}) {
    WriteText(file, content);
    UserPreferences prefs;
    prefs.Load();
    prefs.Save();
  }
  EXPECT_EQ(ReadText(folder.path / "userPreferences.dat.corrupt"), partly);
  EXPECT_EQ(ReadText(folder.path / "userPreferences.dat.corrupt.1"), damaged);
  EXPECT_EQ(ReadText(folder.path / "userPreferences.dat.corrupt.2"), partly);
}

TEST_F(StoredNumbers, CountersAtTheTopOfTheirRangeStayThere) {
  const PlayerData loaded =
      LoadFrom(R"({"money":2147483640,"totalPlayTime":{"_hours":2147483647,"_minutes":59,"_seconds":55}})");
  // Works on the shared instance, because PlayerCurrency::AddMoney takes no record and changes
  // that one.
  UserPreferences* prefs = UserPreferences::Instance();
  prefs->playerData = loaded;
  prefs->PlayTimeClockStep();
  // Ten more seconds would carry into an hour beyond the largest int. The time stops at 59:59 of
  // the last hour instead of wrapping round, and a further step leaves it there.
  EXPECT_EQ(prefs->playerData.totalPlayTime, SerializableTimeSpan(2147483647, 59, 59));
  prefs->PlayTimeClockStep();
  EXPECT_EQ(prefs->playerData.totalPlayTime, SerializableTimeSpan(2147483647, 59, 59));
  // Only 7 are left up to the largest int, so adding 100 fills the balance to the limit instead of
  // turning it negative.
  PlayerCurrency::AddMoney(100);
  EXPECT_EQ(prefs->playerData.money, 2147483647);
  prefs->playerData.moneyStorage.AddMoney(GameMode::Gun, 2147483647);
  // The money stored per mode has the same limit: one more on a full storage changes nothing.
  prefs->playerData.moneyStorage.AddMoney(GameMode::Gun, 1);
  EXPECT_EQ(prefs->playerData.moneyStorage.GetStorage(GameMode::Gun).money, 2147483647);
}

}  // namespace
