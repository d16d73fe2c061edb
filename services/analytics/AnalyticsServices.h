#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/Json.h"

// Stand-ins for the four outside analytics services. Each writes its events as JSON lines to
// "analytics.log" in the data folder and to the log; tests read the lines from the recorder.
class AnalyticsRecorder {
 public:
  static constexpr const char* FILE_NAME = "analytics.log";

  struct Entry {
    std::string service;
    std::shared_ptr<const engine::OrderedJson> event;  // {"service": ..., "event": ..., ...}
  };

  static void Record(std::string_view service, std::string_view eventName, engine::OrderedJson details);
  static const std::vector<Entry>& Entries();
};

// Progression and design events.
class GameAnalyticsService {
 public:
  static void Initialize();
  static void AddProgressionEvent(std::string_view status, std::string_view progression01,
                                  std::string_view progression02, std::string_view progression03);
  static void AddDesignEvent(std::string_view eventId);
};

// The social network's app events.
class SocialAppEvents {
 public:
  static bool IsInitialized();
  static void Init(const std::function<void()>& onInitialized);
  static void ActivateApp();
  static void LogAppEvent(std::string_view eventName, engine::OrderedJson parameters);
};

// Named events with parameters, buffered until flushed.
class ProductAnalyticsService {
 public:
  static void ReportEvent(std::string_view eventName, engine::OrderedJson parameters);
  static void SendEventsBuffer();
};

// Ad revenue as the service's predefined purchase event.
class MobileAnalyticsService {
 public:
  static constexpr const char* PURCHASE_EVENT = "purchase";
  // The stand-in has every dependency: it answers "available" at once.
  static void CheckAndFixDependencies(const std::function<void(std::string_view status)>& onDone);
  static void LogEvent(std::string_view eventName, engine::OrderedJson parameters);
};
