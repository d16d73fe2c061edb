#pragma once

#include <string>
#include <string_view>

#include "engine/platform/Clock.h"

namespace engine {

// What the device answers about a notification id.
enum class NotificationStatus { Unavailable = -1, Unknown = 0, Scheduled = 1, Delivered = 2 };
const char* NotificationStatusName(NotificationStatus status);

struct NotificationChannel {
  std::string id;
  std::string name;
  std::string description;
  int importance = 3;
  bool canBypassDnd = false;
  bool canShowBadge = true;
  bool enableLights = false;
  bool enableVibration = false;
  int lockScreenVisibility = 0;
};

struct LocalNotification {
  std::string title;
  std::string text;
  Clock::TimePoint fireTime;
  std::string smallIcon;
  std::string largeIcon;
};

// Stand-in for the device's local-notification service: channels and scheduled notifications are kept
// in "notifications.json" in the data folder, so a schedule made at one start is seen at the next. A
// notification whose fire time has come counts as delivered (shown), until the displayed ones are
// cancelled. Time is engine::Clock's, which tests may fix.
class LocalNotifications {
 public:
  static constexpr const char* FILE_NAME = "notifications.json";

  static void RegisterChannel(const NotificationChannel& channel);
  static void CancelAllDisplayed();
  // Under an id of the service's own choosing, which is returned.
  static int Send(const LocalNotification& notification, std::string_view channel);
  // A notification already under `id` is replaced.
  static void SendWithExplicitId(const LocalNotification& notification, std::string_view channel, int id);
  static NotificationStatus CheckStatus(int id);
  // Replaces the notification under `id` only while it is scheduled.
  static void UpdateScheduled(const LocalNotification& notification, int id, std::string_view channel);
};

}  // namespace engine
