#pragma once

#include <optional>

#include "core/levels/GameMode.h"
#include "core/levels/LevelData.h"

// The small rules the game room and the menus share: the selection, the next level, skipping, coins.
class GameplayeHelper {
 public:
  // Looks the level up in the mode's catalogue and selects it; nothing when there is no such level.
  static std::optional<LevelData> InitializeGameData(GameMode mode, int absoluteLevelID);
  static void InitializeGameData(GameMode mode, const LevelData& levelData);
  static std::optional<LevelData> GetNextLevel(GameMode mode, const LevelData& levelData);
  static bool CanLevelBeSkipped(GameMode mode, const LevelData& levelData);
  static int GetMoneyForStars(int stars);
  static int GetWonMoney(int oldStars, int currentStars);
  static bool NeedShowPapers(const LevelData& data);
  static bool IsFirstEnter(const LevelData& unlockedLevel);
};

class StarsCalculator {
 public:
  static int GetLifeStars(int lifes) { return lifes == 2 ? 3 : 2; }
  static int GetBulletStars(const LevelData& levelData, int bulletsLeft);
  static int CalculateStars(const LevelData& levelData, int bulletsLeft, int lifes);
};
