#include "engine/platform/KeyValueSettings.h"

#include <gtest/gtest.h>

#include "PlatformTestSupport.h"
#include "engine/platform/Json.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

class KeyValueSettingsTest : public ::testing::Test {
 protected:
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
  EXPECT_EQ(test::ReadText(file), R"({"cons":1,"coins":-250})");
  EXPECT_EQ(log.Errors(), 0);
}

TEST_F(KeyValueSettingsTest, ReloadReadsTheCurrentFolder) {
  KeyValueSettings::SetInt("level", 4);
  test::TempDataFolder other;
  KeyValueSettings::Reload();
  EXPECT_FALSE(KeyValueSettings::HasKey("level"));
}

TEST_F(KeyValueSettingsTest, DamagedFileIsMovedAsideAndSettingsStartEmpty) {
  for (const std::string damaged : {"{\"cons\":1", "[1,2]", "\x01\x02garbage"}) {
    SCOPED_TRACE(damaged);
    test::WriteText(file, damaged);
    KeyValueSettings::Reload();
    EXPECT_FALSE(KeyValueSettings::HasKey("cons"));
    EXPECT_FALSE(fs::exists(file));
    EXPECT_EQ(test::ReadText(folder.path / "settings.json.corrupt"), damaged);
  }
  EXPECT_EQ(log.Errors(), 3);
  KeyValueSettings::SetInt("cons", 2);
  KeyValueSettings::Reload();
  EXPECT_EQ(KeyValueSettings::GetInt("cons"), 2);
}

TEST_F(KeyValueSettingsTest, EntriesThatAreNotIntegersAreDropped) {
  test::WriteText(file, R"({"a":1,"b":"x","c":2.5,"d":99999999999,"e":-3})");
  KeyValueSettings::Reload();
  EXPECT_EQ(KeyValueSettings::GetInt("a"), 1);
  EXPECT_EQ(KeyValueSettings::GetInt("e"), -3);
  for (const char* key : {"b", "c", "d"}) EXPECT_FALSE(KeyValueSettings::HasKey(key)) << key;
  EXPECT_TRUE(fs::exists(file));
}

}  // namespace
}  // namespace engine
