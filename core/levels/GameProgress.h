#pragma once

#include <map>

#include "core/Singleton.h"
#include "core/levels/GameModeProgress.h"

// The level progress of the three playable modes, built (loaded or made) when the holder is created.
class GameProgress : public Singleton<GameProgress> {
 public:
  void OnCreate() override { BuildProgress(); }

  void BuildProgress();
  // Modes Standard, Gun and Grenades only; any other logs an error and gives nothing.
  GameModeProgress* GetProgress(GameMode mode);
  void SetProgress(GameMode mode, int level, int score);
  int AcquiredStarsCount() const;
  void DeleteProgress();

  std::map<GameMode, GameModeProgress> gameModesProgress;
};
