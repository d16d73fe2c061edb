/*
 * Turns the calls of four service classes into recorded JSON events. Each reporting method only
 * shapes its details and hands them to Record, which alone writes the file, the log and the
 * in-memory list. That list and the social initialization flag live in a table of the current
 * EngineContext, so they belong to that context and not to the process.
 */
#include "services/analytics/AnalyticsServices.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/EngineContext.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Log.h"

namespace {

struct AnalyticsState {
  std::vector<AnalyticsRecorder::Entry> recorded;
  bool socialInitialized = false;
};

AnalyticsState& S() {
  return engine::EngineContext::Current().Table<AnalyticsState>();
}

std::vector<AnalyticsRecorder::Entry>& Recorded() {
  return S().recorded;
}

}  // namespace

void AnalyticsRecorder::Record(std::string_view service, std::string_view eventName,
                               engine::OrderedJson details) {
  engine::OrderedJson event = engine::OrderedJson::object();
  event["service"] = service;
  event["event"] = eventName;
  // A default {} argument, as Initialize passes, is JSON null and adds no keys. In an object, a
  // key named "service" or "event" would overwrite the value set above.
  if (details.is_object())
    for (auto& [key, value] : details.items()) event[key] = value;
  // The text must be made before the event is moved into the entry below.
  const std::string line = event.dump();
  // The temporary stream opens, appends and closes within this statement, so the line is handed to
  // the file before the entry is stored.
  std::ofstream(engine::DataFolder::Resolve(FILE_NAME), std::ios::app) << line << '\n';
  engine::Log::Info("[ANALYTICS] " + line);
  Recorded().push_back(
      Entry{std::string(service), std::make_shared<const engine::OrderedJson>(std::move(event))});
}

// Gives the live list, not a copy: a later Record can move its elements and leave references to
// them dangling.
const std::vector<AnalyticsRecorder::Entry>& AnalyticsRecorder::Entries() {
  return Recorded();
}

void GameAnalyticsService::Initialize() {
  AnalyticsRecorder::Record("game_analytics", "initialize", {});
}

void GameAnalyticsService::AddProgressionEvent(std::string_view status, std::string_view progression01,
                                               std::string_view progression02,
                                               std::string_view progression03) {
  engine::OrderedJson details = engine::OrderedJson::object();
  details["status"] = status;
  // Three plain strings in braces become a JSON array that keeps their order.
  details["progression"] = {progression01, progression02, progression03};
  AnalyticsRecorder::Record("game_analytics", "progression", std::move(details));
}

void GameAnalyticsService::AddDesignEvent(std::string_view eventId) {
  AnalyticsRecorder::Record("game_analytics", "design", {{"id", eventId}});
}

bool SocialAppEvents::IsInitialized() {
  return S().socialInitialized;
}

void SocialAppEvents::Init(const std::function<void()>& onInitialized) {
  // Set before the callback runs, so a callback that asks IsInitialized gets true. The callback
  // finishes before Init returns.
  S().socialInitialized = true;
  if (onInitialized) onInitialized();
}

void SocialAppEvents::ActivateApp() {
  AnalyticsRecorder::Record("social", "activate_app", {});
}

void SocialAppEvents::LogAppEvent(std::string_view eventName, engine::OrderedJson parameters) {
  // Nested under one key, so a parameter name cannot overwrite "service" or "event".
  AnalyticsRecorder::Record("social", eventName, {{"parameters", std::move(parameters)}});
}

void ProductAnalyticsService::ReportEvent(std::string_view eventName, engine::OrderedJson parameters) {
  AnalyticsRecorder::Record("product_analytics", eventName, {{"parameters", std::move(parameters)}});
}

void ProductAnalyticsService::SendEventsBuffer() {
  AnalyticsRecorder::Record("product_analytics", "flush", {});
}

void MobileAnalyticsService::CheckAndFixDependencies(const std::function<void(std::string_view)>& onDone) {
  if (onDone) onDone("available");
}

void MobileAnalyticsService::LogEvent(std::string_view eventName, engine::OrderedJson parameters) {
  AnalyticsRecorder::Record("mobile_analytics", eventName, {{"parameters", std::move(parameters)}});
}
