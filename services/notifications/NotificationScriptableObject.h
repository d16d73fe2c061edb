#pragma once

#include <chrono>
#include <string>

#include "engine/services/LocalNotifications.h"

// A designer time span, kept field by field.
struct TimeSpanSerializable {
  int _days = 0;
  int _hours = 0;
  int _minutes = 0;
  int _seconds = 0;

  static TimeSpanSerializable Zero() { return {}; }
  int Days() const { return _days; }
  int Hours() const { return _hours; }
  int Minutes() const { return _minutes; }
  int Seconds() const { return _seconds; }
  std::chrono::seconds ToTimeSpan() const {
    return std::chrono::hours(24 * _days) + std::chrono::hours(_hours) + std::chrono::minutes(_minutes) +
           std::chrono::seconds(_seconds);
  }
};

// One reminder: its id, the text keys of its title and body, and how long after a start it fires.
struct NotificationScriptableObject {
  int _id = -1;
  std::string _title;
  std::string _message;
  TimeSpanSerializable _delay;

  int NotificationID() const { return _id; }
  engine::LocalNotification CreateNotification() const;
};
