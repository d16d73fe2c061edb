/*
 * Turns an index, or a level's world and number, into an entry of the bonus list, and checks the
 * player record for earlier visits.
 */
#include "gameplay/bonus/BonusLevelsLibrary.h"

#include <algorithm>

#include "core/save/UserPreferences.h"
#include "engine/platform/Log.h"

std::string BonusLevelsLibrary::GetLevelToSpawn() const {
  // Testing for a negative index first keeps the later cast to size_t from wrapping round.
  if (levelIndexToSpawn < 0 || levelIndexToSpawn >= static_cast<int>(bonusLevelsList.size())) {
    engine::Log::Error("BonusLevelsLibrary: no bonus level at index " + std::to_string(levelIndexToSpawn));
    return {};
  }
  return bonusLevelsList[static_cast<std::size_t>(levelIndexToSpawn)];
}

bool BonusLevelsLibrary::ShouldVisitBonusLevel(int bonusLevelId) {
  const UserPreferences* preferences = UserPreferences::Instance();
  // Without a player record nothing counts as visited.
  if (!preferences) return true;
  const auto& visited = preferences->playerData.visitedBonusLevelIDs;
  return std::find(visited.begin(), visited.end(), bonusLevelId) == visited.end();
}

std::optional<int> BonusLevelsLibrary::GetBonusLevelIdBasedOnLevelData(const LevelData& levelData) const {
  if (levelData.levelId != 10 && levelData.levelId != 20) return std::nullopt;
  // World 2, level 20 gives 2 + 2 - 1 = 3, so the list needs at least four entries.
  const int index = levelData.worldId + levelData.levelId / 10 - 1;
  if (index < static_cast<int>(bonusLevelsList.size())) return index;
  return std::nullopt;
}
