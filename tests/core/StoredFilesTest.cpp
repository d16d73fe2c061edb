/*
 * Guards the stored formats: files kept in the source tree must still load with their known values
 * and save again byte for byte. Tests that save work on a copy in the fixture's folder, while the
 * catalogue test parses and serialises text in memory. A changed key order, number format or
 * default would show up as a difference from the stored file.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "CoreSceneFixture.h"
#include "core/levels/GameModeData.h"
#include "core/levels/InfinityGameModeData.h"
#include "engine/data/Resources.h"
#include "engine/platform/KeyValueSettings.h"

namespace {

namespace fs = std::filesystem;
using engine::test::ReadText;

// Files written by an earlier build, with a value other than the new one in every field.
const fs::path FIXTURES = fs::path(TS_SOURCE_DIR) / "tests" / "data" / "records";

class StoredFiles : public coretest::CoreSceneFixture {
 protected:
  // A copy of the stored file in the test's data folder; the fixture itself is never written.
  fs::path Copy(const char* name) {
    // Overwriting lets the copy replace a file of the same name already in the folder, which would
    // otherwise make the copy fail.
    fs::copy_file(FIXTURES / name, folder.path / name, fs::copy_options::overwrite_existing);
    return folder.path / name;
  }
};

TEST_F(StoredFiles, PlayerRecordReadsBackAndSavesByteIdentical) {
  const fs::path file = Copy("userPreferences.dat");
  UserPreferences prefs;
  prefs.playerData = prefs.LoadFromFile();
  EXPECT_EQ(prefs.playerData.money, 17);
  EXPECT_EQ(prefs.playerData.saveDate, "2024-05-01T13:45:12+02:00");
  EXPECT_EQ(prefs.playerData.achievements.size(), 2u);
  EXPECT_EQ(log.Errors(), 0);
  // With the copy gone, the comparison below can pass just on what SaveLocal wrote itself.
  fs::remove(file);
  ASSERT_TRUE(prefs.SaveLocal(prefs.GetEncryptedPlayerData()));
  EXPECT_EQ(ReadText(file), ReadText(FIXTURES / "userPreferences.dat"));
}

TEST_F(StoredFiles, ProgressFilesReadBackAndSaveByteIdentical) {
  for (auto [mode, name] :
       {std::pair{GameMode::Standard, "pgrs_1.bin"}, std::pair{GameMode::Gun, "pgrs_2.bin"},
        std::pair{GameMode::Grenades, "pgrs_3.bin"}}) {
    SCOPED_TRACE(name);
    const fs::path file = Copy(name);
    // Build reads the copy, so it has to come after Copy. Three levels, rather than the single
    // default one, show that the stored list was used.
    const GameModeProgress progress = GameModeProgress::Build(mode);
    EXPECT_EQ(progress.LevelsCompleted().size(), 3u);
    // Removed so that SaveProgress has to create the file again instead of leaving the copy to be
    // compared with its own source.
    fs::remove(file);
    progress.SaveProgress();
    EXPECT_EQ(ReadText(file), ReadText(FIXTURES / name));
  }
  EXPECT_EQ(log.Errors(), 0);
}

TEST_F(StoredFiles, KeyValueSettingsReadBackAndSaveByteIdentical) {
  const fs::path file = Copy("settings.json");
  // The settings are held in memory for the whole process, so the copied file is not seen until
  // they are reloaded.
  engine::KeyValueSettings::Reload();
  EXPECT_EQ(engine::KeyValueSettings::GetInt("ConsentGiven"), -7);
  engine::KeyValueSettings::SetInt("RateUsShown", 1);
  EXPECT_EQ(ReadText(file), ReadText(FIXTURES / "settings.json"));
  // Deleting the file and reloading drops the stored values from memory, so they don't carry over
  // into tests that run later.
  fs::remove(file);
  engine::KeyValueSettings::Reload();
}

TEST_F(StoredFiles, CataloguesReadEveryFieldAndWriteBackByteIdentical) {
  auto authored = GameModeDataManager::ParseCatalogue(ReadText(FIXTURES / "Resources/GameModes/Gun.json"));
  // The parser chooses the concrete type from the text; the cast checks that choice. The pointer
  // is borrowed, so the parsed object must outlive it.
  const auto* gun = dynamic_cast<const GameModeData*>(authored.get());
  ASSERT_NE(gun, nullptr);
  EXPECT_EQ(gun->GameMode(), GameMode::Gun);
  EXPECT_EQ(gun->UnlockStars(), 4);
  EXPECT_EQ(gun->levelsPath, "Levels/Gun/");
  ASSERT_EQ(gun->GetWorlds().size(), 2u);
  EXPECT_EQ(gun->GetWorlds()[1].worldName, "WorldName_2");
  EXPECT_EQ(gun->GetLevel(3), (LevelData{2, 1, 3, 1}));
  // Writing the parsed object back catches fields that were read wrongly or dropped, even those
  // without a check of their own above.
  EXPECT_EQ(engine::ToJsonText(*gun), ReadText(FIXTURES / "Resources/GameModes/Gun.json"));

  auto endless =
      GameModeDataManager::ParseCatalogue(ReadText(FIXTURES / "Resources/GameModes/Grenades.json"));
  const auto* grenades = dynamic_cast<const InfinityGameModeData*>(endless.get());
  ASSERT_NE(grenades, nullptr);
  EXPECT_EQ(grenades->GameMode(), GameMode::Grenades);
  EXPECT_EQ(grenades->UnlockStars(), 7);
  EXPECT_EQ(grenades->levelsPath, "Levels/Grenades/");
  EXPECT_EQ(grenades->repeatableLevels, (std::vector<std::string>{"Level_2_1", "Level_1_3"}));
  EXPECT_EQ(grenades->generateWorlds, 5);
  EXPECT_EQ(grenades->copyLevelsNames, std::vector<std::string>{"Level_9_9"});
  EXPECT_EQ(grenades->MAX_WORLD_ID, 1000);
  // generateWorlds is 5, yet just the one world in the file is present: parsing doesn't generate
  // worlds, which also keeps them out of the text written back.
  EXPECT_EQ(grenades->GetWorlds().size(), 1u);
  EXPECT_EQ(engine::ToJsonText(*grenades), ReadText(FIXTURES / "Resources/GameModes/Grenades.json"));
}

}  // namespace
