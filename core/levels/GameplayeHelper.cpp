/*
 * Joins the catalogues, the saved progress and the global selection into rules for choosing,
 * skipping and rewarding levels. The two local finders return nullptr when a manager or a mode is
 * absent, and the callers turn that into an empty result or false.
 */
#include "core/levels/GameplayeHelper.h"

#include <algorithm>

#include "core/GameData.h"
#include "core/levels/GameModeDataManager.h"
#include "core/levels/GameProgress.h"
#include "core/save/Globals.h"

namespace {

const IGameModeData* Catalogue(GameMode mode) {
  const GameModeDataManager* manager = GameModeDataManager::Instance();
  return manager ? manager->GetGameModeData(mode) : nullptr;
}

GameModeProgress* Progress(GameMode mode) {
  GameProgress* progress = GameProgress::Instance();
  return progress ? progress->GetProgress(mode) : nullptr;
}

}  // namespace

std::optional<LevelData> GameplayeHelper::InitializeGameData(GameMode mode, int absoluteLevelID) {
  const IGameModeData* catalogue = Catalogue(mode);
  if (!catalogue) return std::nullopt;
  const auto level = catalogue->GetLevel(absoluteLevelID);
  if (level) InitializeGameData(mode, *level);
  return level;
}

void GameplayeHelper::InitializeGameData(GameMode mode, const LevelData& levelData) {
  // Without Globals nothing is selected, yet the overload above still returns the level it found.
  if (Globals* globals = Globals::Instance()) globals->gameData = SinglePlayerGameData(mode, levelData);
}

std::optional<LevelData> GameplayeHelper::GetNextLevel(GameMode mode, const LevelData& levelData) {
  const IGameModeData* catalogue = Catalogue(mode);
  if (!catalogue) return std::nullopt;
  // Crosses into the next world by itself, since absolute ids run on through the mode. An endless
  // catalogue has no end to report here.
  return catalogue->GetLevel(levelData.absoluteLevelId + 1);
}

bool GameplayeHelper::CanLevelBeSkipped(GameMode mode, const LevelData& levelData) {
  GameModeProgress* progress = Progress(mode);
  // Skipping makes sense only while the next level is locked. The question itself may add a locked
  // entry for that level.
  return progress && progress->GetLevelStatus(levelData.absoluteLevelId + 1).isLocked;
}

int GameplayeHelper::GetMoneyForStars(int stars) {
  switch (stars) {
    case 1:
      return GameData::ONE_STAR_MONEY;
    case 2:
      return GameData::TWO_STARS_MONEY;
    case 3:
      return GameData::THREE_STARS_MONEY;
    default:
      return GameData::ZERO_STARS_MONEY;
  }
}

int GameplayeHelper::GetWonMoney(int oldStars, int currentStars) {
  // Pays only the difference: going from 1 star to 3 gives the three-star sum less the one-star
  // sum, and an equal or worse result gives 0.
  return currentStars > oldStars ? GetMoneyForStars(currentStars) - GetMoneyForStars(oldStars) : 0;
}

bool GameplayeHelper::NeedShowPapers(const LevelData& data) {
  return data.IsFirstLevel() && IsFirstEnter(data);
}

bool GameplayeHelper::IsFirstEnter(const LevelData& unlockedLevel) {
  // The Standard progress is consulted whatever mode the level belongs to.
  GameModeProgress* progress = Progress(GameMode::Standard);
  if (!progress) return false;
  const bool noScore = progress->GetLevelStatus(unlockedLevel.absoluteLevelId).levelScore == 0;
  const bool nextLocked = progress->GetLevelStatus(unlockedLevel.absoluteLevelId + 1).isLocked;
  return noScore || nextLocked;
}

int StarsCalculator::GetBulletStars(const LevelData& levelData, int bulletsLeft) {
  const int used = levelData.AllBullets() - bulletsLeft;
  // Using no more bullets than the gold count earns full stars, so the percentages below matter
  // only after that.
  if (used <= levelData.goldBulletCount) return 3;
  const int normal = levelData.AllBullets() - levelData.goldBulletCount;  // always the 3 normal bullets
  // With 3 gold and 3 normal bullets, 2 left is 66.7 percent and 2 stars, 1 left is 33.3 and 1
  // star, and 0 left is none. The cast avoids integer division.
  const double x = static_cast<double>(bulletsLeft) / normal * 100.0;
  return x >= 60 ? 2 : x >= 30 ? 1 : 0;
}

int StarsCalculator::CalculateStars(const LevelData& levelData, int bulletsLeft, int lifes) {
  // The weaker result decides: 3 bullet stars with 1 life give 2, as only exactly 2 lifes allow 3.
  return std::min(GetLifeStars(lifes), GetBulletStars(levelData, bulletsLeft));
}
