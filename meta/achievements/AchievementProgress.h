#pragma once

#include <string>

#include "core/save/PlayerData.h"

// What a stored progress record can do; the record itself is plain data of the player record.
namespace AchievementProgress {

AchievementSaveData Make(const std::string& GPGSName, const std::string& GPGSId, float valueToUnlock);
AchievementSaveData Make(const std::string& GPGSName, const std::string& GPGSId, float valueToUnlock,
                         const std::string& date);

bool IsUnlocked(const AchievementSaveData& record);
// 0..100, whatever the stored values.
float CompletionPercent(const AchievementSaveData& record);
void Unlock(AchievementSaveData& record);
void UpdateProgressDate(AchievementSaveData& record);
void Reset(AchievementSaveData& record);

}  // namespace AchievementProgress
