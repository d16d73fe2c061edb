/*
 * Turns a reminder record into a notification ready to send, looking its texts up through
 * LanguageController, which must already exist.
 */
#include "services/notifications/NotificationScriptableObject.h"

#include "core/text/LanguageController.h"
#include "engine/platform/Clock.h"

engine::LocalNotification NotificationScriptableObject::CreateNotification() const {
  engine::LocalNotification notification;
  const LanguageController& texts = *LanguageController::Instance();
  notification.title = texts.GetString(_title);
  notification.text = texts.GetString(_message);
  // Counted from this call: _days 1 and _hours 2 fire 26 hours from now.
  notification.fireTime = engine::Clock::Now() + _delay.ToTimeSpan();
  return notification;
}
