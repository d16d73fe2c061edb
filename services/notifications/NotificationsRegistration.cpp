/*
 * Describes the notification types to the component registry: two plain records, then the two
 * components that run in a scene. Fields are bound by member pointer under a name given as text.
 */
#include "services/notifications/NotificationsRegistration.h"

#include "engine/data/ComponentRegistry.h"
#include "services/notifications/AttendanceNotificationsManager.h"
#include "services/notifications/NotificationManager.h"
#include "services/notifications/NotificationScriptableObject.h"

void RegisterNotificationsComponents(engine::ComponentRegistry& registry) {
  // Recorded ahead of NotificationScriptableObject, whose _delay has this type.
  registry.Record<TimeSpanSerializable>("TimeSpanSerializable")
      .Field("_days", &TimeSpanSerializable::_days)
      .Field("_hours", &TimeSpanSerializable::_hours)
      .Field("_minutes", &TimeSpanSerializable::_minutes)
      .Field("_seconds", &TimeSpanSerializable::_seconds);
  // The names are plain strings, so renaming a C++ member does not rename its field here; the two
  // have to be kept in step by hand.
  registry.Record<NotificationScriptableObject>("NotificationScriptableObject")
      .Field("_id", &NotificationScriptableObject::_id)
      .Field("_title", &NotificationScriptableObject::_title)
      .Field("_message", &NotificationScriptableObject::_message)
      .Field("_delay", &NotificationScriptableObject::_delay);
  // It has no fields to fill, as its channel id and icons are constants.
  registry.Register<NotificationManager>("NotificationManager");
  registry.Register<AttendanceNotificationsManager>("AttendanceNotificationsManager")
      .Field("_attendanceNotifications", &AttendanceNotificationsManager::_attendanceNotifications)
      .Operation("Reset", &AttendanceNotificationsManager::Reset);
}
