/*
 * Copies achievement records between a caller's list and the player record held by
 * UserPreferences. Both directions replace the whole destination list, and neither writes a file.
 */
#include "meta/achievements/AchievementsSaveLoadService.h"

#include "core/save/UserPreferences.h"

// Without a UserPreferences instance nothing is stored and the caller is not told.
void AchievementsSaveLoadService::Save(std::vector<AchievementSaveData>& data) {
  if (UserPreferences* preferences = UserPreferences::Instance()) preferences->playerData.achievements = data;
}

void AchievementsSaveLoadService::Load(std::vector<AchievementSaveData>& data) {
  // Cleared before the instance check, so a missing player record yields an empty list rather than
  // stale entries. The caller's list must not be the stored list itself, or this would erase the
  // source.
  data.clear();
  UserPreferences* preferences = UserPreferences::Instance();
  if (!preferences) return;
  const std::vector<AchievementSaveData>& stored = preferences->playerData.achievements;
  data.reserve(stored.size());
  data.insert(data.end(), stored.begin(), stored.end());
}
