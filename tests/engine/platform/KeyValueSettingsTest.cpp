/*
 * Checks that KeyValueSettings keeps integers in settings.json and never loses a file it can't
 * fully use. The settings are static and outlive a test, so the tests call Reload to make them
 * read the current data folder again, much as a new start of the game would. Damaged files end up
 * beside the original under names with .corrupt.
 */
#include "engine/platform/KeyValueSettings.h"

#include <gtest/gtest.h>

#include "PlatformTestSupport.h"
#include "engine/platform/Json.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

class KeyValueSettingsTest : public ::testing::Test {
 protected:
  // The members are ready before this body runs, so folder has already redirected DataFolder and
  // Reload finds an empty folder.
  KeyValueSettingsTest() { KeyValueSettings::Reload(); }

  test::TempDataFolder folder;
  test::LogCapture log;
  const fs::path file = folder.path / "settings.json";
};

TEST_F(KeyValueSettingsTest, ValuesPersistAcrossReload) {
  EXPECT_FALSE(KeyValueSettings::HasKey("cons"));
  EXPECT_EQ(KeyValueSettings::GetInt("cons", 7), 7);
  KeyValueSettings::SetInt("cons", 1);
  KeyValueSettings::SetInt("coins", -250);
  KeyValueSettings::SetInt("gone", 3);
  KeyValueSettings::DeleteKey("gone");

  KeyValueSettings::Reload();
  EXPECT_TRUE(KeyValueSettings::HasKey("cons"));
  EXPECT_EQ(KeyValueSettings::GetInt("cons"), 1);
  EXPECT_EQ(KeyValueSettings::GetInt("coins"), -250);
  EXPECT_FALSE(KeyValueSettings::HasKey("gone"));
  // Each change is already on disk without a separate save call; the keys stand in the order they
  // were first set, and the deleted one is gone.
  EXPECT_EQ(test::ReadText(file), R"({"cons":1,"coins":-250})");
  EXPECT_EQ(log.Errors(), 0);
}

TEST_F(KeyValueSettingsTest, ReloadReadsTheCurrentFolder) {
  KeyValueSettings::SetInt("level", 4);
  // Constructing a second folder redirects DataFolder to it, so the next Reload finds no settings
  // file there.
  test::TempDataFolder other;
  KeyValueSettings::Reload();
  EXPECT_FALSE(KeyValueSettings::HasKey("level"));
}

TEST_F(KeyValueSettingsTest, EveryDamagedFileIsKeptAsideAndSettingsStartEmpty) {
  const struct {
    std::string damaged;
    const char* keptAs;
  } cases[] = {{"{\"cons\":1", "settings.json.corrupt"},
               {"[1,2]", "settings.json.corrupt.1"},
               {"\x01\x02garbage", "settings.json.corrupt.2"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.damaged);
    test::WriteText(file, c.damaged);
    KeyValueSettings::Reload();
    EXPECT_FALSE(KeyValueSettings::HasKey("cons"));
    // Reload moves the damaged file away instead of copying it, which frees the name for the next
    // save.
    EXPECT_FALSE(fs::exists(file));
  }
  for (const auto& c : cases) EXPECT_EQ(test::ReadText(folder.path / c.keptAs), c.damaged);
  EXPECT_EQ(log.Errors(), 3);
  KeyValueSettings::SetInt("cons", 2);
  KeyValueSettings::Reload();
  EXPECT_EQ(KeyValueSettings::GetInt("cons"), 2);
}

TEST_F(KeyValueSettingsTest, AFileThatCannotBeReadIsKeptAsideBeforeTheFirstWrite) {
  // A folder in the file's place: it exists, yet reading it fails, whoever runs the game.
  fs::create_directory(file);
  test::WriteText(file / "inside", "kept");
  KeyValueSettings::Reload();
  EXPECT_TRUE(log.Mentions("settings file settings.json cannot be read"));
  KeyValueSettings::SetInt("cons", 5);
  EXPECT_EQ(test::ReadText(folder.path / "settings.json.corrupt" / "inside"), "kept");
  EXPECT_EQ(test::ReadText(file), R"({"cons":5})");
}

TEST_F(KeyValueSettingsTest, EntriesThatAreNotIntegersAreLeftOutNamedAndTheFileKept) {
  // Only whole numbers in int range count: 250.0 is taken as 250, while 2.5, 99999999999 and 1e300
  // are left out, as is the string.
  const std::string stored = R"({"a":1,"b":"x","c":2.5,"d":99999999999,"e":-3,"f":250.0,"g":1e300})";
  test::WriteText(file, stored);
  KeyValueSettings::Reload();
  EXPECT_EQ(KeyValueSettings::GetInt("a"), 1);
  EXPECT_EQ(KeyValueSettings::GetInt("e"), -3);
  EXPECT_EQ(KeyValueSettings::GetInt("f"), 250);
  for (const char* key : {"b", "c", "d", "g"}) EXPECT_FALSE(KeyValueSettings::HasKey(key)) << key;
  EXPECT_TRUE(log.Mentions("left out: b, c, d, g"));
  // Leaving entries out changes only what is in memory; Reload doesn't rewrite the file.
  EXPECT_EQ(test::ReadText(file), stored);

  // This save writes only the entries that were understood, so b, c, d and g would be lost if the
  // stored file weren't kept aside first.
  KeyValueSettings::SetInt("a", 2);
  EXPECT_EQ(test::ReadText(folder.path / "settings.json.corrupt"), stored);
  EXPECT_EQ(test::ReadText(file), R"({"a":2,"e":-3,"f":250})");
}

}  // namespace
}  // namespace engine
