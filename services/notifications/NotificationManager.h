/*
 * One component sets up the channel in OnCreate, and static functions send to it from anywhere.
 * They keep no state of their own: whether an id is still pending is asked of the platform service
 * each time.
 */
#pragma once

#include "engine/scene/Component.h"
#include "engine/services/LocalNotifications.h"

// Registers the game's one notification channel for the run and clears the notifications already shown.
class NotificationManager : public engine::Component {
 public:
  // Channel() and the senders must use the same id, so both take it from here.
  static constexpr const char* NOTIFICATIONS_CHANNEL = "tozzle_notifications";
  static constexpr const char* SMALL_ICON = "icon_0";
  static constexpr const char* LARGE_ICON = "icon_1";

  void OnCreate() override;
  void OnFirstFrame() override;

  static int RegisterNotification(engine::LocalNotification notification);
  static void RegisterNotificationExplicit(engine::LocalNotification notification, int id);
  static void UpdateScheduledNotification(const engine::LocalNotification& notification, int id);
  static bool IsNotificationScheduled(int id);
  static engine::LocalNotification SetNotificationIcons(engine::LocalNotification notification);

  static engine::NotificationChannel Channel();
};
