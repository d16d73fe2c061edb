/*
 * Calls the analytics front ends directly and compares what they record, as JSON lines in a file
 * inside a temporary data folder or as entries that the recorder holds in memory. Most comparisons
 * are of exact text, so key order and the difference between a number and a quoted number count as
 * much as the values. The recorder is shared static state, and the tests rely on starting with no
 * entries in it. The last test needs none of this and only checks for a throw.
 */
#include <gtest/gtest.h>

#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/platform/KeyValueSettings.h"
#include "engine/platform/PlatformTestSupport.h"
#include "engine/scene/SceneTestSupport.h"
#include "services/analytics/AnalyticsController.h"
#include "services/analytics/AnalyticsServices.h"
#include "services/analytics/FirebaseController.h"
#include "services/analytics/YandexAnalyticsController.h"

namespace {

using engine::OrderedJson;

class Analytics : public ::testing::Test {
 protected:
  // The members are built before this body runs, so the settings are reloaded with the temporary
  // folder already in place. The rating test depends on that: a flag left in memory by an earlier
  // test would change its first answer.
  Analytics() { engine::KeyValueSettings::Reload(); }

  std::vector<std::string> Lines() const {
    std::istringstream file(engine::test::ReadText(folder.path / AnalyticsRecorder::FILE_NAME));
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);) lines.push_back(line);
    return lines;
  }

  engine::test::TempDataFolder folder;
  engine::test::LogCapture log;
};

// One call makes two records, the social one first. The social record keeps world and level as
// numbers, while the progression list holds them as strings: world 2, level 7 gives 2 and 7 in one
// and "2" and "7" in the other. A skip has no progression status and becomes a design event with
// its details in the id.
TEST_F(Analytics, LevelOutcomesGoToTheSocialNetworkThenTheGameAnalyticsService) {
  CustomAnalytics::AnalyticsController::OnLevelFailed(GameMode::Gun, 2, 7);
  CustomAnalytics::AnalyticsController::OnLevelFinished(GameMode::Standard, 1, 3);
  CustomAnalytics::AnalyticsController::OnLevelSkipped(GameMode::Grenades, 4, 11);
  const std::vector<std::string> expected = {
      R"({"service":"social","event":"LevelFailed","parameters":{"GameMode":"Gun","WorldId":2,"LevelId":7}})",
      R"({"service":"game_analytics","event":"progression","status":"Fail","progression":["Gun","2","7"]})",
      R"({"service":"social","event":"LevelFinished","parameters":{"GameMode":"Standard","WorldId":1,"LevelId":3}})",
      R"({"service":"game_analytics","event":"progression","status":"Complete","progression":["Standard","1","3"]})",
      R"({"service":"social","event":"LevelSkipped","parameters":{"GameMode":"Grenades","WorldId":4,"LevelId":11}})",
      R"({"service":"game_analytics","event":"design","id":"LevelSkipped: GameMode: Grenades World: 4 Level: 11"})",
  };
  EXPECT_EQ(Lines(), expected);
  // The size is asserted before indexing, so a short list ends the test instead of reading past
  // its end.
  ASSERT_EQ(AnalyticsRecorder::Entries().size(), expected.size());
  EXPECT_EQ(AnalyticsRecorder::Entries()[1].service, "game_analytics");
}

// The arguments are level 7, then count 2. The 2 is reported both as level_number and as
// level_count, and the 7 appears only inside level_name.
TEST_F(Analytics, LevelAndStageEventsCarryTheWorldAsLevelNumberAndAreFlushed) {
  YandexAnalyticsController::LevelStart(7, 2, "Gun", "gun");
  YandexAnalyticsController::StageFinish(7, "win", 12, 100, 2, "Gun", "gun", 1, 1, 0);
  const auto lines = Lines();
  // Two calls give four lines because a flush record follows the event.
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(
      lines[0],
      R"({"service":"product_analytics","event":"level_start","parameters":{"level_number":2,)"
      R"("level_name":"Level_7","level_count":2,"level_diff":"normal","level_type":"Gun","game_mode":"gun"}})");
  EXPECT_EQ(lines[1], R"({"service":"product_analytics","event":"flush"})");
  EXPECT_EQ(
      lines[2],
      R"({"service":"product_analytics","event":"stage_finish","parameters":{"stage_number":1,)"
      R"("stage_name":"stage_1","stage_count":1,"continue":0,"level_number":2,"result":"win","time":12,)"
      R"("progress":100,"level_name":"Level_7","level_count":2,"level_diff":"normal","level_type":"Gun",)"
      R"("game_mode":"gun"}})");
}

// The first answer finds no RateUsShown flag and reports new_player, then the flag is stored as 1
// and the second reports re-show. The yes or no becomes a score: true is 5, false is 1.
TEST_F(Analytics, RatePromptReasonIsNewPlayerOnlyOnTheFirstAnswer) {
  YandexAnalyticsController::RateUs(true);
  YandexAnalyticsController::RateUs(false);
  const auto& entries = AnalyticsRecorder::Entries();
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ((*entries[0].event)["parameters"].dump(), R"({"show_reason":"new_player","rate_result":5})");
  EXPECT_EQ((*entries[1].event)["parameters"].dump(), R"({"show_reason":"re-show","rate_result":1})");
  EXPECT_EQ(engine::KeyValueSettings::GetInt("RateUsShown", 0), 1);
}

TEST_F(Analytics, AdEventsCarryReachabilityAndLogTheirFunnelLines) {
  // The result text is passed through exactly as spelled here, so it has to match the expected
  // string below letter for letter.
  YandexAnalyticsController::AdsAvailable("rewarded", "skip_level", "not_avaible");
  EXPECT_TRUE(log.Mentions("Placement: skip_level"));
  EXPECT_TRUE(log.Mentions("[ADS] video_ads_available"));
  EXPECT_EQ((*AnalyticsRecorder::Entries().back().event)["parameters"].dump(),
            R"({"ad_type":"rewarded","placement":"skip_level","result":"not_avaible","connection":true})");
}

TEST_F(Analytics, AdRevenueIsAPurchaseWithItsSixParametersInOrder) {
  enginetest::SceneFixture world;
  auto* front = world.scene.CreateObject("Analytics")->AddComponent<FirebaseController>();
  auto* social = world.scene.CreateObject("Social")->AddComponent<FacebookAnalyticsController>();
  world.Frames(1);
  EXPECT_TRUE(front->_app);
  EXPECT_EQ(FirebaseController::Instance(), front);
  // The last two arguments are placement, then location, but the record writes location first.
  // Swapping either order would file "PL" under the wrong key.
  FirebaseController::Instance()->AdRevenueEvent("unit-1", "USD", "SimNet", 0.25, "level_finish", "PL");
  EXPECT_EQ(
      AnalyticsRecorder::Entries().back().event->dump(),
      R"({"service":"mobile_analytics","event":"purchase","parameters":{"adUnitIdentifier":"unit-1",)"
      R"("currency":"USD","networkName":"SimNet","value":0.25,"location":"PL","placement":"level_finish"}})");
  social->OnAppPause(true);
  social->OnAppPause(false);
  int activations = 0;
  // The recorder still holds the purchase, so the entries are filtered by event name; a match adds
  // 1. The total covers the component's first frame as well as the pause and resume.
  for (const auto& entry : AnalyticsRecorder::Entries())
    activations += (*entry.event)["event"] == "activate_app";
  EXPECT_EQ(activations, 2);
}

TEST(EngineAnalyticsListener, FailsAsNotImplemented) {
  CustomAnalytics::EngineAnalyticsListener listener;
  EXPECT_THROW(listener.OnLevelFailed(GameMode::Gun, 1, 1), std::logic_error);
}

}  // namespace
