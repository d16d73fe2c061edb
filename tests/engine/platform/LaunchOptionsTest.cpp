/*
 * Checks how LaunchOptions turns command line arguments into typed fields: one full command line
 * that must be read completely, and a table of bad ones that must be refused with an error text.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/platform/LaunchOptions.h"

using engine::LaunchOptions;

namespace {

// Takes the list by value because it puts the program name in front, where argv[0] stands in a
// real call.
bool ParseArgs(std::vector<const char*> args, LaunchOptions& out, std::string& error) {
  args.insert(args.begin(), "tumblestrike");
  return LaunchOptions::Parse(static_cast<int>(args.size()), args.data(), out, error);
}

TEST(LaunchOptionsTest, ReadsEveryOption) {
  LaunchOptions o;
  std::string error;
  // --config appears twice and must collect both entries in order, while --screen takes width and
  // height from one value split at the "x".
  ASSERT_TRUE(ParseArgs({"--headless", "--frames",
                         "60",         "--screenshot",
                         "a.png",      "--screenshot-at",
                         "30",         "--input-script",
                         "s.txt",      "--data-dir",
                         "/tmp/d",     "--offline",
                         "--seed",     "7",
                         "--play",     "Gun:1:3",
                         "--config",   "ads.fill=0.5",
                         "--config",   "net.reachable=false",
                         "--screen",   "1080x1920",
                         "--safe-top", "80"},
                        o, error))
      << error;
  EXPECT_TRUE(o.headless);
  EXPECT_EQ(*o.frames, 60);
  EXPECT_EQ(o.screenshot, "a.png");
  EXPECT_EQ(*o.screenshotAt, 30);
  EXPECT_EQ(o.inputScript, "s.txt");
  EXPECT_EQ(o.dataDir, "/tmp/d");
  EXPECT_TRUE(o.offline);
  EXPECT_EQ(*o.seed, 7u);
  EXPECT_EQ(o.play, "Gun:1:3");
  EXPECT_EQ(o.config, (std::vector<std::string>{"ads.fill=0.5", "net.reachable=false"}));
  EXPECT_EQ(o.screenWidth, 1080);
  EXPECT_EQ(o.screenHeight, 1920);
  EXPECT_EQ(o.safeTop, 80);
}

TEST(LaunchOptionsTest, RejectsBadValues) {
  // Covers a missing value, a negative one, trailing characters as in "12x", a size with one
  // number or with zeros, a setting without "=", and an unknown option.
  const std::vector<std::vector<const char*>> bad = {
      {"--frames"},        {"--frames", "-1"},  {"--frames", "12x"},     {"--seed", "abc"},
      {"--screen", "540"}, {"--screen", "0x0"}, {"--config", "novalue"}, {"--safe-top", "-3"},
      {"--what"},
  };
  for (const auto& args : bad) {
    LaunchOptions o;
    std::string error;
    EXPECT_FALSE(ParseArgs(args, o, error)) << args[0];
    // A refusal without a message would leave the player with no hint about what was wrong.
    EXPECT_FALSE(error.empty());
  }
}

}  // namespace
