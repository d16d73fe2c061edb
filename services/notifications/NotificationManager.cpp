/*
 * Sets up the notification channel when the component is created, then sends, moves and looks up
 * notifications through engine::LocalNotifications. Every send goes out under the same channel id,
 * and the senders are static, so other components call them without holding this one.
 */
#include "services/notifications/NotificationManager.h"

#include <string>

#include "engine/platform/Log.h"
#include "engine/scene/Scene.h"

engine::NotificationChannel NotificationManager::Channel() {
  engine::NotificationChannel channel;
  channel.id = NOTIFICATIONS_CHANNEL;
  channel.name = "Tozzle Notifications";
  channel.description = "Tozzle Notifications";
  channel.importance = 4;
  channel.canBypassDnd = false;
  channel.canShowBadge = false;
  channel.enableLights = true;
  channel.enableVibration = true;
  channel.lockScreenVisibility = 0;
  return channel;
}

void NotificationManager::OnCreate() {
  GetScene().DontDestroyOnLoad(&Object());
  // The channel has to exist before anything is sent to it; the attendance reminders follow later,
  // from OnFirstFrame.
  engine::LocalNotifications::RegisterChannel(Channel());
}

void NotificationManager::OnFirstFrame() {
  engine::LocalNotifications::CancelAllDisplayed();
}

int NotificationManager::RegisterNotification(engine::LocalNotification notification) {
  return engine::LocalNotifications::Send(SetNotificationIcons(std::move(notification)),
                                          NOTIFICATIONS_CHANNEL);
}

// The caller picks the id here, so it can be the same in each run; RegisterNotification returns
// the one Send gives.
void NotificationManager::RegisterNotificationExplicit(engine::LocalNotification notification, int id) {
  engine::LocalNotifications::SendWithExplicitId(SetNotificationIcons(std::move(notification)),
                                                 NOTIFICATIONS_CHANNEL, id);
}

void NotificationManager::UpdateScheduledNotification(const engine::LocalNotification& notification, int id) {
  // An id that is not scheduled is left alone, so the caller must register it instead. A caller
  // that has already checked, like AttendanceNotificationsManager, causes a second status query
  // and its two log lines again.
  if (IsNotificationScheduled(id))
    engine::LocalNotifications::UpdateScheduled(notification, id, NOTIFICATIONS_CHANNEL);
}

bool NotificationManager::IsNotificationScheduled(int id) {
  const engine::NotificationStatus status = engine::LocalNotifications::CheckStatus(id);
  engine::Log::Info(std::string("status: ") + engine::NotificationStatusName(status));
  // Any other status counts as not scheduled, so a reminder that has already fired is registered
  // anew under its old id.
  const bool scheduled = status == engine::NotificationStatus::Scheduled;
  engine::Log::Info(std::string("isScheduled: ") + (scheduled ? "True" : "False"));
  return scheduled;
}

engine::LocalNotification NotificationManager::SetNotificationIcons(engine::LocalNotification notification) {
  // Icons set by the caller are overwritten.
  notification.smallIcon = SMALL_ICON;
  notification.largeIcon = LARGE_ICON;
  return notification;
}
