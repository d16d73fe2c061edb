/*
 * Creates, measures and changes stored achievement records through free functions. Whether a
 * record is unlocked is not stored but follows from comparing its value with the value needed.
 */
#include "meta/achievements/AchievementProgress.h"

#include <algorithm>

#include "engine/platform/Clock.h"

namespace AchievementProgress {

AchievementSaveData Make(const std::string& GPGSName, const std::string& GPGSId, float valueToUnlock) {
  return Make(GPGSName, GPGSId, valueToUnlock, engine::Clock::NowUtcIso());
}

AchievementSaveData Make(const std::string& GPGSName, const std::string& GPGSId, float valueToUnlock,
                         const std::string& date) {
  AchievementSaveData record;
  record.GPGSName = GPGSName;
  record.GPGSId = GPGSId;
  record.valueNeededToUnlock = valueToUnlock;
  record.lastSaved = date;
  return record;
}

// Reaching the needed value exactly is enough, and a record that needs 0 is unlocked from the
// start.
bool IsUnlocked(const AchievementSaveData& record) {
  return record.completionValue >= record.valueNeededToUnlock;
}

float CompletionPercent(const AchievementSaveData& record) {
  // A record needing nothing is done; dividing would give no number.
  if (record.valueNeededToUnlock <= 0.0f) return IsUnlocked(record) ? 100.0f : 0.0f;
  // 3 of 4 gives 75, while 5 of 4 gives 125 and is cut to 100.
  return std::clamp(record.completionValue / record.valueNeededToUnlock * 100.0f, 0.0f, 100.0f);
}

// Leaves lastSaved alone, as Reset does; the date moves only through UpdateProgressDate.
void Unlock(AchievementSaveData& record) {
  record.completionValue = record.valueNeededToUnlock;
}

void UpdateProgressDate(AchievementSaveData& record) {
  record.lastSaved = engine::Clock::NowUtcIso();
}

void Reset(AchievementSaveData& record) {
  record.revealed = false;
  record.completionValue = 0.0f;
}

}  // namespace AchievementProgress
