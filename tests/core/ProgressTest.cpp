/*
 * Checks how level progress is stored, recovered from damaged files and counted into stars, and
 * how the gameplay helpers build on it. The progress tests either start without a file or write
 * one into the fixture's folder, then build a GameModeProgress or ask for the shared GameProgress,
 * and compare the levels in memory, the log and the files left on disk. A prepared file must be in
 * place before the progress is built, because building is what reads it. Errors add up in the log
 * within a test, so loops compare against an earlier count or a final total.
 */
#include <gtest/gtest.h>

#include "CoreSceneFixture.h"
#include "ReferenceDes.h"
#include "core/levels/GameplayeHelper.h"
#include "core/save/BuildSettings.h"
#include "core/save/DES.h"
#include "core/save/EncryptedFile.h"
#include "core/save/Globals.h"

namespace {

using engine::test::ReadText;
using engine::test::WriteText;

class Progress : public coretest::CoreSceneFixture {};

TEST_F(Progress, FirstStartWritesThreeFilesWithOnlyStandardOpen) {
  GameProgress* progress = GameProgress::Instance();
  ASSERT_NE(progress, nullptr);
  // Each file is decoded with the reference cipher rather than the game's own, so an error shared
  // by the game's encrypting and decrypting code can't hide here.
  for (auto [mode, file, locked] :
       {std::tuple{GameMode::Standard, "pgrs_1.bin", false}, std::tuple{GameMode::Gun, "pgrs_2.bin", true},
        std::tuple{GameMode::Grenades, "pgrs_3.bin", true}}) {
    const auto cipher = reference::Base64Decode(ReadText(folder.path / file));
    ASSERT_TRUE(cipher) << file;
    const auto json = reference::DesCbcDecrypt(*cipher, BuildSettings::PROGRESS_FILE_KEY);
    ASSERT_TRUE(json) << file;
    // Comparing the whole text fixes the key order, the lack of spaces and the rule that a new
    // file holds level 1 and nothing else.
    EXPECT_EQ(*json,
              std::string("{\"LevelsCompleted\":[{\"absoluteLevelId\":1,\"levelScore\":0,\"isLocked\":") +
                  (locked ? "true" : "false") + "}]}");
    EXPECT_EQ(progress->GetProgress(mode)->IsUnlocked(), !locked);
  }
  EXPECT_EQ(progress->GetProgress(GameMode::Count), nullptr);
  EXPECT_TRUE(log.Mentions("GAME MODE PROGRESS NO INITIALIZED: Count"));
}

// Each case gives the score held before, the stars just earned and the score that must remain.
// With 3 held and 2 earned, 3 stays; with 1 held and 2 earned, 2 replaces it. The last case shows
// that finishing with 0 stars still opens level 6.
TEST_F(Progress, CompletingKeepsTheBestScoreOpensTheNextAndSurvivesARestart) {
  struct Case {
    int best, stars, kept;
  } cases[] = {{3, 2, 3}, {1, 2, 2}, {0, 0, 0}};
  for (const Case& c : cases) {
    GameModeProgress progress = GameModeProgress::Build(GameMode::Gun);
    // This sets the old score in memory; CompleteLvl then does the saving, which is why a second
    // Build can see the result.
    progress.GetLevelStatus(5).levelScore = c.best;
    progress.CompleteLvl(5, c.stars);
    const GameModeProgress reloaded = GameModeProgress::Build(GameMode::Gun);
    const auto& levels = reloaded.LevelsCompleted();
    // Dereferences the search result directly, so the id must be in the list. It returns a copy of
    // the entry.
    const auto find = [&](int id) {
      return *std::find_if(levels.begin(), levels.end(),
                           [id](const LevelProgress& l) { return l.absoluteLevelId == id; });
    };
    EXPECT_EQ(find(5).levelScore, c.kept);
    EXPECT_FALSE(find(6).isLocked);
    // Level 6 would otherwise stay open from this case, and the isLocked check of the next one
    // would prove nothing.
    progress.DeleteProgress();
  }
}

TEST_F(Progress, LastUnlockedLevelAndStarsCountCompletedWorlds) {
  GameModeProgress progress = GameModeProgress::Build(GameMode::Standard);
  for (int id = 1; id <= 3; ++id) progress.GetLevelStatus(id).isLocked = false;
  // Asking for level 4 without opening it leaves it locked, so the last open level is still 3.
  progress.GetLevelStatus(4);
  EXPECT_EQ(progress.LastUnlockedLevel().absoluteLevelId, 3);

  // The shipped Standard catalogue has worlds of five levels: level 7 is in the second world.
  progress.CompleteLvl(6, 3);
  progress.CompleteLvl(3, 3);  // opens 4, while 7 is the highest open level
  // Level 7 was already opened by completing 6. Opening it again must change nothing, and the
  // answer stays the highest open id rather than the one opened last.
  progress.UnlockLevel(7);
  EXPECT_EQ(progress.LastUnlockedLevel().absoluteLevelId, 7);
  // Stars here count the worlds left behind, not level scores: with level 7 open in world 2, one
  // world is done.
  EXPECT_EQ(progress.GetStarsInMode(), 1);
  const auto lastWorld = GameModeDataManager::Instance()->GetGameModeData(GameMode::Standard)->GetLastWorld();
  // The id one past the last level stands for a finished mode, so the last world counts as
  // completed too.
  progress.UnlockLevel(lastWorld->levels.back().absoluteLevelId + 1);
  EXPECT_EQ(progress.GetStarsInMode(), lastWorld->worldId);

  // A mode that starts closed has no open level, so LastUnlockedLevel falls back to level 1, and
  // no world counts as done.
  GameModeProgress closed = GameModeProgress::Build(GameMode::Grenades);
  EXPECT_EQ(closed.LastUnlockedLevel().absoluteLevelId, 1);
  EXPECT_EQ(closed.GetStarsInMode(), 0);
}

// A file that can't be decoded, decrypted or parsed is damage: one error and a copy under
// .corrupt. A readable file with an empty or absent list is not damage, yet it also gives the
// default progress.
TEST_F(Progress, DamagedOrEmptyFileGivesTheDefaultProgressAndDamageIsKeptAside) {
  struct Case {
    const char* what;
    std::string content;
    bool damaged;
  } cases[] = {
      {"not base64", "%%%", true},
      {"under the other key",
       DES::EncryptToBase64("{\"LevelsCompleted\":[]}", BuildSettings::PLAYER_RECORD_KEY), true},
      {"not JSON", DES::EncryptToBase64("{\"Levels", EncryptedFile::KEY), true},
      {"empty list", DES::EncryptToBase64("{\"LevelsCompleted\":[]}", EncryptedFile::KEY), false},
      {"no list", DES::EncryptToBase64("{}", EncryptedFile::KEY), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // An existing copy is not overwritten, so one left by the previous case would fail the content
    // check and would make the undamaged cases look damaged.
    std::filesystem::remove(folder.path / "pgrs_1.bin.corrupt");
    WriteText(folder.path / "pgrs_1.bin", c.content);
    const int errors = log.Errors();
    GameModeProgress progress = GameModeProgress::Build(GameMode::Standard);
    ASSERT_EQ(progress.LevelsCompleted().size(), 1u);
    EXPECT_FALSE(progress.LevelsCompleted().front().isLocked);
    EXPECT_EQ(log.Errors(), errors + (c.damaged ? 1 : 0));
    EXPECT_EQ(std::filesystem::exists(folder.path / "pgrs_1.bin.corrupt"), c.damaged);
    if (c.damaged) {
      EXPECT_EQ(ReadText(folder.path / "pgrs_1.bin.corrupt"), c.content);
    }
    // The default must also have been written back to disk. A failed read becomes an empty string,
    // which fails the search instead of throwing.
    EXPECT_TRUE(EncryptedFile::ReadFile("pgrs_1.bin").value_or("").find("\"isLocked\":false") !=
                std::string::npos);
  }
}

TEST_F(Progress, AcquiredStarsAddTheModes) {
  GameProgress* progress = GameProgress::Instance();
  // Level 5 closes world 1 and opens level 6, which is worth one star for the mode whatever the
  // level's own score.
  progress->SetProgress(GameMode::Standard, 5, 3);  // world 1 of Standard done
  progress->GetProgress(GameMode::Gun)->Unlock();
  // Finishing level 1 of Gun leaves its first world incomplete, so Gun adds nothing and the total
  // stays 1.
  progress->SetProgress(GameMode::Gun, 1, 2);
  EXPECT_EQ(progress->AcquiredStarsCount(), 1);
  const auto lastWorld = GameModeDataManager::Instance()->GetGameModeData(GameMode::Gun)->GetLastWorld();
  for (int id = 2; id <= lastWorld->levels.back().absoluteLevelId; ++id)
    progress->SetProgress(GameMode::Gun, id, 1);
  // Gun past its last level counts up to its last world's id.
  EXPECT_EQ(progress->AcquiredStarsCount(), 1 + lastWorld->worldId);
}

}  // namespace

namespace {

class Helper : public coretest::CoreSceneFixture {};

// Each star gained over the old result pays 20: from 1 to 3 gives 40, from 0 to 3 gives 60. An
// equal or lower result pays 0 rather than a negative sum, and 4 stars, above the maximum of
// three, also pays 0.
TEST_F(Helper, CoinsWonForStarsPayOnlyTheImprovement) {
  struct Case {
    int oldStars, newStars, won;
  } cases[] = {{1, 3, 40}, {3, 2, 0}, {0, 2, 40}, {0, 3, 60}, {2, 2, 0}, {0, 4, 0}};
  for (const Case& c : cases) EXPECT_EQ(GameplayeHelper::GetWonMoney(c.oldStars, c.newStars), c.won);
}

TEST_F(Helper, ALevelCanBeSkippedOnlyWhileTheNextIsLockedAndSkippingOpensIt) {
  // Besides returning the level, this call stores it in the shared Globals, which the next check
  // reads.
  const LevelData level = *GameplayeHelper::InitializeGameData(GameMode::Standard, 2);
  EXPECT_EQ(Globals::Instance()->gameData->GetLevelData(), level);
  EXPECT_TRUE(GameplayeHelper::CanLevelBeSkipped(GameMode::Standard, level));
  // Completing level 2 with 0 stars is enough to open level 3, and with the next level open there
  // is nothing left to skip.
  GameProgress::Instance()->SetProgress(GameMode::Standard, level.absoluteLevelId, 0);
  EXPECT_FALSE(GameplayeHelper::CanLevelBeSkipped(GameMode::Standard, level));
  EXPECT_EQ(GameplayeHelper::GetNextLevel(GameMode::Standard, level)->absoluteLevelId, 3);
  const auto lastWorld = GameModeDataManager::Instance()->GetGameModeData(GameMode::Standard)->GetLastWorld();
  const int lastLevel = lastWorld->levels.back().absoluteLevelId;
  // The last level has no successor, so the result is empty; an id without a level, such as 99,
  // likewise gives no data.
  EXPECT_FALSE(GameplayeHelper::GetNextLevel(
      GameMode::Standard, *GameplayeHelper::InitializeGameData(GameMode::Standard, lastLevel)));
  EXPECT_FALSE(GameplayeHelper::InitializeGameData(GameMode::Standard, 99));
}

TEST_F(Helper, BulletStars) {
  const LevelData level{1, 1, 1, 2};  // five bullets, two of them gold
  // With lifes at 2, the bullets left translate straight into stars from 0 to 3. With lifes at 1,
  // even 4 bullets left give 2 stars, so the lifes lower the result.
  struct Case {
    int left, lifes, stars;
  } cases[] = {{3, 2, 3}, {2, 2, 2}, {1, 2, 1}, {0, 2, 0}, {4, 1, 2}};
  for (const Case& c : cases)
    EXPECT_EQ(StarsCalculator::CalculateStars(level, c.left, c.lifes), c.stars) << c.left;
}

}  // namespace

namespace {

using engine::test::ReadText;
using engine::test::WriteText;

class ProgressFiles : public coretest::CoreSceneFixture {
 protected:
  // Encrypts with the key the game reads with, so a test's file gets past decryption and its JSON
  // content decides the outcome.
  std::string Encrypted(const std::string& json) { return DES::EncryptToBase64(json, EncryptedFile::KEY); }
};

TEST_F(ProgressFiles, AFileThatNamesNoLevelOfItsModeIsKeptAsideAndPlayLeadsToTheFirstLevel) {
  // Ids 0 and 100000 lie outside the mode, so although the JSON is well formed, no usable entry
  // remains and the file is treated as damaged.
  const std::string stored =
      Encrypted(R"({"LevelsCompleted":[{"absoluteLevelId":0,"levelScore":3,"isLocked":false},)"
                R"({"absoluteLevelId":100000,"levelScore":3,"isLocked":false}]})");
  WriteText(folder.path / "pgrs_1.bin", stored);
  GameProgress* progress = GameProgress::Instance();
  ASSERT_NE(progress, nullptr);
  EXPECT_EQ(ReadText(folder.path / "pgrs_1.bin.corrupt"), stored);
  EXPECT_EQ(log.Errors(), 1);
  EXPECT_TRUE(log.Mentions("Progress pgrs_1.bin names no level of its mode"));
  const LevelProgress last = progress->GetProgress(GameMode::Standard)->LastUnlockedLevel();
  // The score of 3 from the rejected entries must not leak into the default level.
  EXPECT_EQ(last, (LevelProgress{1, 0, false}));
  EXPECT_TRUE(
      GameModeDataManager::Instance()->GetGameModeData(GameMode::Standard)->GetLevel(last.absoluteLevelId));
  EXPECT_NE(ReadText(folder.path / "pgrs_1.bin"), stored);
}

// Fields are judged one at a time. 1e20 doesn't fit a score, so it becomes 0; the bare 7 is no
// entry and is dropped; "no" is not a boolean, so isLocked falls back to true. Whole numbers
// written as 2.0 or 1.0 are accepted.
TEST_F(ProgressFiles, EntriesThatPartlyFailToReadKeepTheRestAndTheFileIsKeptAside) {
  const std::string stored = Encrypted(
      R"({"LevelsCompleted":[{"absoluteLevelId":1,"levelScore":1e20,"isLocked":false},7,)"
      R"({"absoluteLevelId":2.0,"levelScore":2,"isLocked":"no"},{"absoluteLevelId":3,"levelScore":1.0,"isLocked":true}]})");
  WriteText(folder.path / "pgrs_2.bin", stored);
  const GameModeProgress progress = GameModeProgress::Build(GameMode::Gun);
  EXPECT_EQ(progress.LevelsCompleted(),
            (std::deque<LevelProgress>{{1, 0, false}, {2, 2, true}, {3, 1, true}}));
  // The indexes are positions in the file, not in the result: the entry for level 2 is reported as
  // [2] because the dropped 7 still counts.
  EXPECT_TRUE(
      log.Mentions("Progress pgrs_2.bin fields could not be read: LevelsCompleted[0].levelScore, "
                   "LevelsCompleted[1], LevelsCompleted[2].isLocked"));
  // A partial read is logged but not as an error, and the file itself stays as it was; just a copy
  // is added.
  EXPECT_EQ(log.Errors(), 0);
  EXPECT_EQ(ReadText(folder.path / "pgrs_2.bin.corrupt"), stored);
  EXPECT_EQ(ReadText(folder.path / "pgrs_2.bin"), stored);
}

TEST_F(ProgressFiles, ASecondDamagedFileNeverReplacesTheCopyOfTheFirst) {
  const std::string contents[] = {"%%%", Encrypted("{\"Levels"),
                                  Encrypted(R"({"LevelsCompleted":[{"absoluteLevelId":-4}]})")};
  // Building replaces the damaged file, so each round writes a new one. The copies then take the
  // names .corrupt, .corrupt.1 and .corrupt.2 in order of arrival.
  for (const std::string& content : contents) {
    WriteText(folder.path / "pgrs_3.bin", content);
    GameModeProgress::Build(GameMode::Grenades);
  }
  EXPECT_EQ(ReadText(folder.path / "pgrs_3.bin.corrupt"), contents[0]);
  EXPECT_EQ(ReadText(folder.path / "pgrs_3.bin.corrupt.1"), contents[1]);
  EXPECT_EQ(ReadText(folder.path / "pgrs_3.bin.corrupt.2"), contents[2]);
  EXPECT_EQ(log.Errors(), 3);
}

}  // namespace
