/*
 * Checks how settings are resolved from three layers, with a value set by call or command line
 * over the loaded file, and the file over the registered default. It also checks how stored text
 * is converted to numbers and switches, and what is logged for unknown keys and wrong values. One
 * table of single settings runs through both SetFromArgument and LoadFile, so both routes must
 * give the same warnings and results apart from the prefix of the log line. The settings sit
 * behind static calls, so the table tests open a fresh EngineContext for each case.
 */
#include "engine/platform/RunConfig.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cctype>
#include <filesystem>
#include <string>
#include <vector>

#include "PlatformTestSupport.h"
#include "engine/EngineContext.h"

namespace engine {
namespace {

class RunConfigTest : public ::testing::Test {
 protected:
  // Tests write their file under this path and load it by bare name, so LoadFile has to look in
  // this same folder.
  test::TempDataFolder folder;
};

TEST_F(RunConfigTest, SetBeatsFileBeatsDefault) {
  // The text mixes spaced and unspaced equals signs, and writes one section and key with capitals
  // that the lookup below spells in lower case.
  test::WriteText(folder.path / "config.ini",
                  "[ads]\nfill = 0.25\nfail_display=1\n[Consent]\nGeoIP_URL=http://geo.test/\n");
  RunConfig::RegisterDefault("ads.fill", "1");
  RunConfig::RegisterDefault("ads.delay_s", "0.5");
  RunConfig::RegisterDefault("ui.safe_top", "0");
  RunConfig::LoadFile(RunConfig::FILE_NAME);
  RunConfig::Set("ui.safe_top", "90");
  RunConfig::Set("ads.fail_display", "0");

  // Each row names the layer that has to win. The fallback "none" differs from all the stored
  // values, so it can only appear when no layer has the key.
  const std::pair<const char*, const char*> cases[] = {
      {"ads.delay_s", "0.5"},                     // default only
      {"ads.fill", "0.25"},                       // file over default
      {"ui.safe_top", "90"},                      // set over default
      {"ads.fail_display", "0"},                  // set over file
      {"consent.geoip_url", "http://geo.test/"},  // keys compare without case
      {"houseads.server_url", "none"},            // nothing anywhere
  };
  for (const auto& [key, value] : cases) EXPECT_EQ(RunConfig::Get(key, "none"), value) << key;
  EXPECT_FALSE(RunConfig::Has("houseads.server_url"));

  // Loading drops what the former file gave, even when the new file does not exist: 0.25 is gone
  // and the default 1 shows again.
  RunConfig::LoadFile("absent.ini");
  EXPECT_EQ(RunConfig::Get("ads.fill"), "1");
}

// An item splits at its first equals sign, so the URL keeps its own "?a=b". An empty value is
// accepted and counts as set, which is why the last read gives "" and not "unset". An item without
// an equals sign or without a key is refused.
TEST_F(RunConfigTest, CommandLineItems) {
  EXPECT_TRUE(RunConfig::SetFromArgument("ads.fill=0"));
  EXPECT_TRUE(RunConfig::SetFromArgument("promo.server_url=http://x.test/?a=b"));
  EXPECT_TRUE(RunConfig::SetFromArgument("ads.delay_s="));
  EXPECT_FALSE(RunConfig::SetFromArgument("ads.fill"));
  EXPECT_FALSE(RunConfig::SetFromArgument("=3"));
  EXPECT_EQ(RunConfig::Get("ads.fill"), "0");
  EXPECT_EQ(RunConfig::Get("promo.server_url"), "http://x.test/?a=b");
  EXPECT_EQ(RunConfig::Get("ads.delay_s", "unset"), "");
}

TEST_F(RunConfigTest, NumbersAndSwitches) {
  // The fallback 9 is no row's own number, so a 9 means the text was refused. Blanks around a
  // number are accepted, but trailing text as in "1.5x" refuses the whole value, and so does
  // "nan".
  const std::pair<const char*, float> floats[] = {{"0.75", 0.75f}, {" 2 ", 2.0f},  {"-1.5e1", -15.0f},
                                                  {"abc", 9.0f},   {"1.5x", 9.0f}, {"", 9.0f},
                                                  {"nan", 9.0f}};
  for (const auto& [text, value] : floats) {
    RunConfig::Set("k.f", text);
    EXPECT_EQ(RunConfig::GetFloat("k.f", 9.0f), value) << text;
  }
  // A 2 marks text that is neither true nor false, for which the caller's default must come back.
  const std::pair<const char*, int> bools[] = {{"true", 1}, {"FALSE", 0}, {"1", 1},     {"0", 0},
                                               {"yes", 1},  {"off", 0},   {"maybe", 2}, {"", 2}};
  for (const auto& [text, value] : bools) {
    RunConfig::Set("k.b", text);
    // Both defaults are tried, since a fixed answer would match one of them by chance.
    if (value == 2) {
      EXPECT_TRUE(RunConfig::GetBool("k.b", true)) << text;
      EXPECT_FALSE(RunConfig::GetBool("k.b", false)) << text;
    } else {
      // The default passed in is the opposite of the expected answer, so the fallback cannot make
      // the check pass: "1" is read with default false and must give true.
      EXPECT_EQ(RunConfig::GetBool("k.b", value == 0), value == 1) << text;
    }
  }
}

// Each case is one setting given once; `warning` is what the log must say, or empty for nothing.
struct SettingCase {
  const char* key;
  const char* value;
  // Holds the text without its prefix, because each route puts its own source in front: "--config:
  // " or the path of the file.
  const char* warning;
  const char* read;  // what Get gives afterwards, over the default "default"
};

// A value of the wrong kind is dropped and the default shows, while an unknown key is warned about
// but still stored, so "ads.fil" reads 0.5. An empty value for a number passes without a warning,
// and a text setting takes any words.
constexpr SettingCase SETTING_CASES[] = {
    {"ads.fill", "0.25", "", "0.25"},
    {"ads.fill", "abc", "setting \"ads.fill\" needs a number, not \"abc\"; the value is ignored", "default"},
    {"ui.safe_top", "12px", "setting \"ui.safe_top\" needs a number, not \"12px\"; the value is ignored",
     "default"},
    {"ads.delay_s", "", "", ""},
    {"net.reachable", "off", "", "off"},
    {"net.reachable", "maybe",
     "setting \"net.reachable\" needs true or false, not \"maybe\"; the value is ignored", "default"},
    {"consent.geoip_url", "not a url at all", "", "not a url at all"},
    {"ads.fil", "0.5", "unknown setting \"ads.fil\"", "0.5"},
    {"adsfill", "1", "unknown setting \"adsfill\"", "1"},
};

TEST_F(RunConfigTest, CommandLineNamesUnknownKeysAndDropsValuesOfTheWrongKind) {
  for (const SettingCase& c : SETTING_CASES) {
    EngineContext fresh;  // each case starts from no settings
    RunConfig::RegisterDefault(c.key, "default");
    // Capturing starts after the default is registered, so only lines logged by the setting itself
    // are counted.
    test::LogCapture log;
    // The key's case is the user's; the check is not.
    std::string key = c.key;
    // The key becomes "Ads.fill" while the warning must still say "ads.fill". The cast is needed
    // because toupper is undefined for negative char values.
    key[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(key[0])));
    // The result is true even for a dropped value: it tells only that the item had the form
    // key=value.
    EXPECT_TRUE(RunConfig::SetFromArgument(key + "=" + c.value)) << c.key;
    if (*c.warning) {
      // This must be an ASSERT, since the next lines read the first entry and would run past the
      // end of an empty list.
      ASSERT_EQ(log.lines.size(), 1u) << c.key << "=" << c.value;
      EXPECT_EQ(log.lines[0].first, LogLevel::Warning);
      EXPECT_EQ(log.lines[0].second, std::string("--config: ") + c.warning) << c.key;
    } else {
      // The streamed message is evaluated only on failure, when there is at least one line to
      // show.
      EXPECT_TRUE(log.lines.empty()) << c.key << "=" << c.value << ": " << log.lines[0].second;
    }
    EXPECT_EQ(RunConfig::Get(c.key), c.read) << c.key << "=" << c.value;
  }
}

TEST_F(RunConfigTest, FileNamesUnknownKeysAndDropsValuesOfTheWrongKind) {
  for (const SettingCase& c : SETTING_CASES) {
    EngineContext fresh;  // each case starts from no settings
    // The folder is set again inside the fresh context so that LoadFile finds the file written
    // below.
    DataFolder::SetPath(folder.path);
    RunConfig::RegisterDefault(c.key, "default");
    const std::string key = c.key;
    const size_t dot = key.find('.');
    // "ads.fill" is written as section [ads] with the key fill, while a key without a dot, such as
    // "adsfill", stands in no section at all.
    const std::string text = dot == std::string::npos ? key + " = " + c.value + "\n"
                                                      : "[" + key.substr(0, dot) + "]\n" +
                                                            key.substr(dot + 1) + " = " + c.value + "\n";
    test::WriteText(folder.path / RunConfig::FILE_NAME, text);
    test::LogCapture log;
    RunConfig::LoadFile(RunConfig::FILE_NAME);
    if (*c.warning) {
      ASSERT_EQ(log.lines.size(), 1u) << text;
      EXPECT_EQ(log.lines[0].first, LogLevel::Warning);
      EXPECT_EQ(log.lines[0].second, (folder.path / RunConfig::FILE_NAME).string() + ": " + c.warning)
          << text;
    } else {
      EXPECT_TRUE(log.lines.empty()) << text << log.lines[0].second;
    }
    EXPECT_EQ(RunConfig::Get(c.key), c.read) << text;
  }
}

TEST_F(RunConfigTest, AWrongValueOnTheCommandLineLeavesTheFilesValue) {
  test::WriteText(folder.path / RunConfig::FILE_NAME, "[ads]\nfill = 0.25\n");
  test::LogCapture log;
  RunConfig::LoadFile(RunConfig::FILE_NAME);
  // "a quarter" is not a number, so it must not cover the file's layer: the read gives 0.25,
  // neither the fallback 1 nor a failed conversion.
  RunConfig::SetFromArgument("ads.fill=a quarter");
  EXPECT_EQ(RunConfig::GetFloat("ads.fill", 1.0f), 0.25f);
  EXPECT_TRUE(log.Mentions("\"ads.fill\""));
}

TEST_F(RunConfigTest, AFileThatIsThereButCannotBeReadIsLogged) {
  const std::filesystem::path file = folder.path / RunConfig::FILE_NAME;
  std::vector<std::string> kinds = {"folder", "link to itself"};
  if (::geteuid() != 0) kinds.push_back("no read permission");  // the superuser reads anything
  for (const std::string& kind : kinds) {
    // Clears the kind made in the round before. Removing the unreadable file still works, because
    // deletion depends on the rights of the folder and not of the file.
    std::filesystem::remove_all(file);
    if (kind == "folder") std::filesystem::create_directory(file);
    // Opening a link to itself fails with a loop error, though the name does exist in the folder.
    if (kind == "link to itself") std::filesystem::create_symlink(file, file);
    if (kind == "no read permission") {
      test::WriteText(file, "[ads]\nfill = 0\n");
      std::filesystem::permissions(file, std::filesystem::perms::none);
    }
    test::LogCapture log;
    RunConfig::LoadFile(RunConfig::FILE_NAME);
    EXPECT_TRUE(log.Mentions(file.string() + " is there but could not be read: its settings are not used"))
        << kind;
    EXPECT_FALSE(RunConfig::Has("ads.fill")) << kind;
  }
  std::filesystem::remove_all(file);
  test::LogCapture log;
  RunConfig::LoadFile(RunConfig::FILE_NAME);
  EXPECT_TRUE(log.lines.empty()) << "an absent file is the usual case";
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

TEST_F(RunConfigTest, NumbersOutOfTheirRangeWarnAndGiveTheDefault) {
  struct Case {
    const char* text;
    float value;
    bool warns;
  };
  // Both ends of the range 0 to 60 are allowed, so "60" passes and "60.5" does not. An empty value
  // gives the default silently, and "1e40" is too large for a float.
  const Case cases[] = {{"0.25", 0.25f, false}, {"0", 0.0f, false},  {"60", 60.0f, false},
                        {"", 9.0f, false},      {"-1", 9.0f, true},  {"60.5", 9.0f, true},
                        {"nan", 9.0f, true},    {"inf", 9.0f, true}, {"1e30", 9.0f, true},
                        {"1e40", 9.0f, true},   {"abc", 9.0f, true}};
  for (const Case& c : cases) {
    test::LogCapture log;
    RunConfig::Set("Ads.Delay_s", c.text);
    EXPECT_EQ(RunConfig::GetFloatInRange("ads.delay_s", 9.0f, 0.0f, 60.0f), c.value) << c.text;
    // The capture covers both the Set and the read, so a bad value may be reported only once in
    // total, under the key as spelled in the read.
    EXPECT_EQ(log.Count("ads.delay_s"), c.warns ? 1 : 0) << c.text;
  }
}

}  // namespace
}  // namespace engine
