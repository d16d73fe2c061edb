/*
 * On the first frame, walks the reminder assets, skips those that do not load, and hands the rest
 * to NotificationManager.
 */
#include "services/notifications/AttendanceNotificationsManager.h"

#include "services/notifications/NotificationManager.h"

void AttendanceNotificationsManager::OnFirstFrame() {
  for (const auto& asset : _attendanceNotifications) {
    const NotificationScriptableObject* reminder = asset.Load();
    if (!reminder) continue;
    // The id comes from the asset, so the next start finds the same reminder and moves it.
    const int id = reminder->NotificationID();
    if (NotificationManager::IsNotificationScheduled(id))
      NotificationManager::UpdateScheduledNotification(reminder->CreateNotification(), id);
    else
      NotificationManager::RegisterNotificationExplicit(reminder->CreateNotification(), id);
  }
}
