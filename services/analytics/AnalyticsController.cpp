/*
 * Translates level outcomes into the event forms of two analytics services. The factory puts one
 * listener for each service into a composite, which is itself an IAnalyticsListener, so the caller
 * makes one call and does not know how many services receive it. The concrete listeners hold no
 * state and differ only in how they shape the mode, world and level.
 */
#include "services/analytics/AnalyticsController.h"

#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "services/analytics/AnalyticsServices.h"

namespace CustomAnalytics {

namespace {

engine::OrderedJson LevelParameters(GameMode gameMode, int worldId, int levelId) {
  engine::OrderedJson parameters = engine::OrderedJson::object();
  parameters["GameMode"] = GameModeName(gameMode);
  parameters["WorldId"] = worldId;
  parameters["LevelId"] = levelId;
  return parameters;
}

}  // namespace

// Takes ownership of the listener. Null is dropped here because the loops below call through each
// pointer without a check.
void AnalyticsListenersCompact::AddListener(std::unique_ptr<IAnalyticsListener> listener) {
  if (listener) analyticsListeners.push_back(std::move(listener));
}

// The calls run one after another on the caller's thread; an exception from one listener keeps the
// outcome from those after it.
void AnalyticsListenersCompact::OnLevelFailed(GameMode gameMode, int worldId, int levelId) {
  for (const auto& listener : analyticsListeners) listener->OnLevelFailed(gameMode, worldId, levelId);
}

void AnalyticsListenersCompact::OnLevelFinished(GameMode gameMode, int worldId, int levelId) {
  for (const auto& listener : analyticsListeners) listener->OnLevelFinished(gameMode, worldId, levelId);
}

void AnalyticsListenersCompact::OnLevelSkipped(GameMode gameMode, int worldId, int levelId) {
  for (const auto& listener : analyticsListeners) listener->OnLevelSkipped(gameMode, worldId, levelId);
}

void GAAnaliticsListener::OnLevelFailed(GameMode gameMode, int worldId, int levelId) {
  // The ids become text because progression steps are strings, ordered from mode to world to
  // level: world 2, level 15 gives "2" and "15".
  GameAnalyticsService::AddProgressionEvent("Fail", GameModeName(gameMode), std::to_string(worldId),
                                            std::to_string(levelId));
}

void GAAnaliticsListener::OnLevelFinished(GameMode gameMode, int worldId, int levelId) {
  GameAnalyticsService::AddProgressionEvent("Complete", GameModeName(gameMode), std::to_string(worldId),
                                            std::to_string(levelId));
}

void GAAnaliticsListener::OnLevelSkipped(GameMode gameMode, int worldId, int levelId) {
  // The whole skip is packed into one event id, so world 2, level 15 ends in " World: 2 Level:
  // 15".
  GameAnalyticsService::AddDesignEvent("LevelSkipped: GameMode: " + GameModeName(gameMode) + " World: " +
                                       std::to_string(worldId) + " Level: " + std::to_string(levelId));
}

void FacebookAnalyticsListener::OnLevelFailed(GameMode gameMode, int worldId, int levelId) {
  SocialAppEvents::LogAppEvent("LevelFailed", LevelParameters(gameMode, worldId, levelId));
}

void FacebookAnalyticsListener::OnLevelFinished(GameMode gameMode, int worldId, int levelId) {
  SocialAppEvents::LogAppEvent("LevelFinished", LevelParameters(gameMode, worldId, levelId));
}

void FacebookAnalyticsListener::OnLevelSkipped(GameMode gameMode, int worldId, int levelId) {
  SocialAppEvents::LogAppEvent("LevelSkipped", LevelParameters(gameMode, worldId, levelId));
}

// Throws instead of ignoring the call, so adding this listener to a composite would break off the
// outcome there.
void EngineAnalyticsListener::OnLevelFailed(GameMode, int, int) {
  throw std::logic_error("not implemented");
}
void EngineAnalyticsListener::OnLevelFinished(GameMode, int, int) {
  throw std::logic_error("not implemented");
}
void EngineAnalyticsListener::OnLevelSkipped(GameMode, int, int) {
  throw std::logic_error("not implemented");
}

// The order of adding is the order of delivery: Facebook first, then GA. The caller owns the
// result.
std::unique_ptr<IAnalyticsListener> AnalyticsListenerFactory::Create() {
  auto compact = std::make_unique<AnalyticsListenersCompact>();
  compact->AddListener(std::make_unique<FacebookAnalyticsListener>());
  compact->AddListener(std::make_unique<GAAnaliticsListener>());
  return compact;
}

}  // namespace CustomAnalytics
