/*
 * Tests scheduling, updating and cancelling of local notifications, and how they are kept in a
 * JSON file. The fixture gives each test a temporary data folder and a clock that moves only
 * through Pass, so a wait of a day costs no real time. Tests check the status the service reports,
 * the file it writes, or both.
 */
#include "engine/services/LocalNotifications.h"

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "../platform/PlatformTestSupport.h"
#include "engine/platform/Json.h"

namespace engine {
namespace {

using namespace std::chrono;

constexpr std::int64_t MAY_FIRST = 1714563912;

class LocalNotificationsTest : public ::testing::Test {
 protected:
  LocalNotificationsTest() { Clock::SetNowOverride(now); }
  // Gives the real clock back, so the fixed time does not leak into other tests.
  ~LocalNotificationsTest() override { Clock::SetNowOverride(std::nullopt); }

  static LocalNotification In(Clock::TimePoint::duration delay, std::string title = "t") {
    LocalNotification n;
    n.title = std::move(title);
    // Counted from the overridden clock, so a notification built after Pass is relative to the new
    // time.
    n.fireTime = Clock::Now() + delay;
    return n;
  }
  // Reads the file afresh on each call, so a test sees what was really written. Text that cannot
  // be parsed, as when the file is missing, gives an empty value.
  OrderedJson File() const {
    std::ifstream in(folder.path / LocalNotifications::FILE_NAME);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return ParseJson(text).value_or(OrderedJson());
  }
  void Pass(Clock::TimePoint::duration time) {
    now += time;
    // The override does not follow the member, so it has to be set again.
    Clock::SetNowOverride(now);
  }

  test::TempDataFolder folder;
  Clock::TimePoint now{seconds(MAY_FIRST)};
};

TEST_F(LocalNotificationsTest, ANotificationIsScheduledUntilItsTimeThenDeliveredUntilCancelled) {
  LocalNotifications::SendWithExplicitId(In(hours(24)), "c", 1);
  LocalNotifications::SendWithExplicitId(In(seconds(0)), "c", 2);
  EXPECT_EQ(LocalNotifications::CheckStatus(1), NotificationStatus::Scheduled);
  EXPECT_EQ(LocalNotifications::CheckStatus(2), NotificationStatus::Delivered)
      << "a zero delay fires at once";
  EXPECT_EQ(LocalNotifications::CheckStatus(3), NotificationStatus::Unknown);

  Pass(hours(25));
  EXPECT_EQ(LocalNotifications::CheckStatus(1), NotificationStatus::Delivered);
  LocalNotifications::CancelAllDisplayed();
  EXPECT_EQ(LocalNotifications::CheckStatus(1), NotificationStatus::Unknown);
  EXPECT_EQ(File()["notifications"].size(), 0u);
}

TEST_F(LocalNotificationsTest, OneIdHoldsOneNotificationAndOnlyAScheduledOneIsUpdated) {
  LocalNotifications::SendWithExplicitId(In(hours(1), "first"), "c", 5);
  LocalNotifications::SendWithExplicitId(In(hours(2), "second"), "c", 5);
  // Sending again under the same id replaces the earlier notification.
  ASSERT_EQ(File()["notifications"].size(), 1u);
  EXPECT_EQ(File()["notifications"][0]["title"], "second");

  LocalNotifications::UpdateScheduled(In(hours(3), "moved"), 5, "c");
  EXPECT_EQ(File()["notifications"][0]["title"], "moved");
  // Four hours pass the moved time of three hours, so id 5 counts as delivered and the next update
  // must leave it alone.
  Pass(hours(4));
  LocalNotifications::UpdateScheduled(In(hours(3), "too late"), 5, "c");
  LocalNotifications::UpdateScheduled(In(hours(3), "never sent"), 6, "c");
  ASSERT_EQ(File()["notifications"].size(), 1u);
  EXPECT_EQ(File()["notifications"][0]["title"], "moved");

  // Ids of the service's own never collide with explicit ones.
  EXPECT_EQ(LocalNotifications::Send(In(hours(1)), "c"), 6);
}

TEST_F(LocalNotificationsTest, ADamagedScheduleIsSetAsideAndTheServiceStartsEmpty) {
  // Cut off in the middle of the array, so it cannot be parsed. It is written before this test
  // first calls the service.
  std::ofstream(folder.path / LocalNotifications::FILE_NAME) << "{\"notifications\": [";
  EXPECT_EQ(LocalNotifications::CheckStatus(1), NotificationStatus::Unknown);
  LocalNotifications::SendWithExplicitId(In(hours(1)), "c", 1);
  EXPECT_TRUE(std::filesystem::exists(folder.path / "notifications.json.corrupt"));
  EXPECT_EQ(LocalNotifications::CheckStatus(1), NotificationStatus::Scheduled);
}

}  // namespace
}  // namespace engine
