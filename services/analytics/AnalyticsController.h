#pragma once

#include <memory>
#include <vector>

#include "core/levels/GameMode.h"

namespace CustomAnalytics {

// Receives the level outcomes of the game room: the level's world id and its absolute level id.
class IAnalyticsListener {
 public:
  virtual ~IAnalyticsListener() = default;
  virtual void OnLevelFailed(GameMode gameMode, int worldId, int levelId) = 0;
  virtual void OnLevelFinished(GameMode gameMode, int worldId, int levelId) = 0;
  virtual void OnLevelSkipped(GameMode gameMode, int worldId, int levelId) = 0;
};

// Hands each outcome to every listener in list order.
class AnalyticsListenersCompact : public IAnalyticsListener {
 public:
  void AddListener(std::unique_ptr<IAnalyticsListener> listener);
  void OnLevelFailed(GameMode gameMode, int worldId, int levelId) override;
  void OnLevelFinished(GameMode gameMode, int worldId, int levelId) override;
  void OnLevelSkipped(GameMode gameMode, int worldId, int levelId) override;

  std::vector<std::unique_ptr<IAnalyticsListener>> analyticsListeners;
};

// Progression events (Fail, Complete) and a design event for skips.
class GAAnaliticsListener : public IAnalyticsListener {
 public:
  void OnLevelFailed(GameMode gameMode, int worldId, int levelId) override;
  void OnLevelFinished(GameMode gameMode, int worldId, int levelId) override;
  void OnLevelSkipped(GameMode gameMode, int worldId, int levelId) override;
};

// App events "LevelFailed", "LevelFinished", "LevelSkipped" with the mode, world and level.
class FacebookAnalyticsListener : public IAnalyticsListener {
 public:
  void OnLevelFailed(GameMode gameMode, int worldId, int levelId) override;
  void OnLevelFinished(GameMode gameMode, int worldId, int levelId) override;
  void OnLevelSkipped(GameMode gameMode, int worldId, int levelId) override;
};

// Never built by the factory; each operation fails as not implemented.
class EngineAnalyticsListener : public IAnalyticsListener {
 public:
  void OnLevelFailed(GameMode gameMode, int worldId, int levelId) override;
  void OnLevelFinished(GameMode gameMode, int worldId, int levelId) override;
  void OnLevelSkipped(GameMode gameMode, int worldId, int levelId) override;
};

class AnalyticsListenerFactory {
 public:
  static std::unique_ptr<IAnalyticsListener> Create();
};

// The one front of the level outcomes; its listeners are built on first use and kept for the run.
class AnalyticsController {
 public:
  static void OnLevelFailed(GameMode gameMode, int worldId, int levelId) {
    Listener().OnLevelFailed(gameMode, worldId, levelId);
  }
  static void OnLevelFinished(GameMode gameMode, int worldId, int levelId) {
    Listener().OnLevelFinished(gameMode, worldId, levelId);
  }
  static void OnLevelSkipped(GameMode gameMode, int worldId, int levelId) {
    Listener().OnLevelSkipped(gameMode, worldId, levelId);
  }

 private:
  static IAnalyticsListener& Listener() {
    static const std::unique_ptr<IAnalyticsListener> listener = AnalyticsListenerFactory::Create();
    return *listener;
  }
};

}  // namespace CustomAnalytics
