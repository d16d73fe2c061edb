#include "engine/platform/RunConfig.h"

#include <gtest/gtest.h>

#include "PlatformTestSupport.h"

namespace engine {
namespace {

class RunConfigTest : public ::testing::Test {
 protected:
  test::TempDataFolder folder;
};

TEST_F(RunConfigTest, SetBeatsFileBeatsDefault) {
  test::WriteText(folder.path / "config.ini",
                  "[ads]\nfill = 0.25\nfail_display=1\n[Consent]\nGeoIP_URL=http://geo.test/\n");
  RunConfig::RegisterDefault("ads.fill", "1");
  RunConfig::RegisterDefault("ads.delay_s", "0.5");
  RunConfig::RegisterDefault("ui.safe_top", "0");
  RunConfig::LoadFile(RunConfig::FILE_NAME);
  RunConfig::Set("ui.safe_top", "90");
  RunConfig::Set("ads.fail_display", "0");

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

  RunConfig::LoadFile("absent.ini");
  EXPECT_EQ(RunConfig::Get("ads.fill"), "1");
}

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
  const std::pair<const char*, float> floats[] = {{"0.75", 0.75f}, {" 2 ", 2.0f},  {"-1.5e1", -15.0f},
                                                  {"abc", 9.0f},   {"1.5x", 9.0f}, {"", 9.0f},
                                                  {"nan", 9.0f}};
  for (const auto& [text, value] : floats) {
    RunConfig::Set("k.f", text);
    EXPECT_EQ(RunConfig::GetFloat("k.f", 9.0f), value) << text;
  }
  const std::pair<const char*, int> bools[] = {{"true", 1}, {"FALSE", 0}, {"1", 1},     {"0", 0},
                                               {"yes", 1},  {"off", 0},   {"maybe", 2}, {"", 2}};
  for (const auto& [text, value] : bools) {
    RunConfig::Set("k.b", text);
    if (value == 2) {
      EXPECT_TRUE(RunConfig::GetBool("k.b", true)) << text;
      EXPECT_FALSE(RunConfig::GetBool("k.b", false)) << text;
    } else {
      EXPECT_EQ(RunConfig::GetBool("k.b", value == 0), value == 1) << text;
    }
  }
}

}  // namespace
}  // namespace engine
