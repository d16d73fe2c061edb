/*
 * Fixes the clock at one moment, starts the game and reads the notifications file it leaves, to
 * check which reminders are scheduled and for when. One test starts with no schedule written, the
 * other with a hand-written one holding both fired and waiting entries. A schedule must be written
 * before Play, since the start is what rewrites it.
 */
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "GameRoomFixture.h"
#include "engine/platform/Clock.h"
#include "engine/services/LocalNotifications.h"

namespace {

using namespace std::chrono;

// The reminders as a start leaves them in the device's schedule: the boot scene's managers run once.
class NotificationsRun : public GameRoomRun {
 protected:
  using Clock = engine::Clock;

  // The override is static, so the destructor lifts it for later tests. The member start already
  // has its value when this body runs.
  NotificationsRun() { engine::Clock::SetNowOverride(start); }
  ~NotificationsRun() override { engine::Clock::SetNowOverride(std::nullopt); }

  // The temporary stream closes at the end of the statement, so the text is on disk before Play.
  void LeaveSchedule(const std::string& json) const {
    std::ofstream(folder.path / engine::LocalNotifications::FILE_NAME) << json;
  }
  // Returns a copy, as the parsed file dies with the call. An unreadable file or an unknown id
  // gives a null value.
  engine::OrderedJson Entry(int id) const {
    const auto file = engine::ParseJson(ReadFile(engine::LocalNotifications::FILE_NAME));
    if (file)
      for (const engine::OrderedJson& n : (*file)["notifications"])
        if (n["id"] == id) return n;
    return {};
  }
  // Expected times are computed as local text, so they hold in whatever time zone the test runs.
  std::string At(Clock::TimePoint::duration delay) const { return engine::Clock::ToLocalIso(start + delay); }

  Clock::TimePoint start{seconds(1767225600)};  // 2026-01-01T00:00:00Z
};

TEST_F(NotificationsRun, AFirstStartSchedulesEachReminderItsDelayAfterTheStart) {
  Play("Standard:1:1");
  const auto file = engine::ParseJson(ReadFile(engine::LocalNotifications::FILE_NAME));
  ASSERT_TRUE(file);
  ASSERT_EQ((*file)["channels"].size(), 1u);
  const engine::OrderedJson& channel = (*file)["channels"][0];
  EXPECT_EQ(channel["id"], "tozzle_notifications");
  EXPECT_EQ(channel["importance"], 4);
  EXPECT_EQ(channel["canShowBadge"], false);

  const engine::OrderedJson tomorrow = Entry(1);
  EXPECT_EQ(tomorrow["fireTime"], At(hours(24)));
  EXPECT_EQ(tomorrow["title"], "The enemies are back!");
  EXPECT_EQ(tomorrow["smallIcon"], "icon_0");
  EXPECT_EQ(tomorrow["largeIcon"], "icon_1");
  EXPECT_EQ(Entry(2)["fireTime"], At(hours(72)));
}

// A player who comes back before a reminder fires moves it; one that fired is cleared from the screen
// and sent again, as only a scheduled reminder counts as scheduled.
TEST_F(NotificationsRun, ALaterStartMovesTheScheduledRemindersAndSendsTheDeliveredOneAgain) {
  // Against the fixed start, entry 1 fired two hours ago, entry 2 is due in 20 hours and entry 9
  // fired an hour ago. Afterwards 1 stands at +24 hours, 2 has moved from +20 to +72, and 9 is
  // gone.
  LeaveSchedule(R"({"nextId": 10, "channels": [], "notifications": [
    {"id": 1, "channel": "tozzle_notifications", "title": "old", "fireTime": ")" +
                At(-hours(2)) + R"("},
    {"id": 2, "channel": "tozzle_notifications", "title": "old", "fireTime": ")" +
                At(hours(20)) + R"("},
    {"id": 9, "channel": "tozzle_notifications", "title": "shown", "fireTime": ")" +
                At(-hours(1)) + R"("}]})");
  Play("Standard:1:1");
  EXPECT_EQ(Entry(1)["fireTime"], At(hours(24)));
  EXPECT_EQ(Entry(1)["smallIcon"], "icon_0") << "sent again, so with its icons";
  EXPECT_EQ(Entry(2)["fireTime"], At(hours(72)));
  EXPECT_EQ(Entry(2)["title"], "Your levels miss you");
  EXPECT_TRUE(Entry(9).is_null()) << "a notification already shown is cleared at the start";
}

}  // namespace
