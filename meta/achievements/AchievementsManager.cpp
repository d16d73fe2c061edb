/*
 * Keeps the achievements library and a list of progress records, both searched or counted by plain
 * scans. OnCreate fills the library from a resource; SyncLibraryAndSaveData then turns definitions
 * into records, so it needs the library loaded first. Single records are built and changed through
 * AchievementProgress, while this class decides which records are affected. The calls that would
 * report, store or load progress have empty bodies, so gameplay code can make them without
 * changing any state here.
 */
#include "meta/achievements/AchievementsManager.h"

#include <algorithm>

#include "engine/data/Resources.h"
#include "engine/platform/Log.h"
#include "engine/scene/Scene.h"
#include "meta/achievements/AchievementProgress.h"
#include "meta/achievements/MissingRecordLine.h"

// The object is marked to outlive scene changes before the load, so it persists even when the
// library is missing.
void AchievementsManager::OnCreate() {
  GetScene().DontDestroyOnLoad(&Object());
  // On failure the member keeps its default, an empty list, and later loops over the definitions
  // simply do nothing.
  if (auto library = engine::Resources::LoadData<AchievementsLibrary>(achievementsLibraryPath))
    achievementsLibrary = std::move(*library);
  else
    engine::Log::Error("No achievements library \"" + achievementsLibraryPath + "\"");
}

// The empty bodies from here to SyncAchievementsWithGoogle touch neither saveData nor needSave and
// raise no event.
void AchievementsManager::ProgressAchievement(const std::string&, float) {}
void AchievementsManager::SetAchievementProgress(const std::string&, float) {}
void AchievementsManager::UnlockAchievement(const std::string&) {}
void AchievementsManager::RevealAchievement(const std::string&) {}
void AchievementsManager::SaveProgress(bool) {}
void AchievementsManager::LoadProgress() {}
void AchievementsManager::Initialize() {}
void AchievementsManager::InitializeSaveDataDictionary() {}
void AchievementsManager::LoadAchievementsFromPlayGamesPlatform() {}
void AchievementsManager::SyncAchievementsWithGoogle() {}

// The pointer given out points into saveData's own storage. Appending to that vector can move the
// records, so don't hold the pointer across SyncLibraryAndSaveData.
AchievementSaveData* AchievementsManager::GetAchievementSaveData(const std::string& id) {
  for (AchievementSaveData& record : saveData)
    if (record.GPGSId == id) return &record;
  // The fixed text must stay at the front, because IsMissingRecordError recognises the message by
  // its beginning.
  engine::Log::Error(std::string(MISSING_RECORD_ERROR) + id + ".");
  return nullptr;
}

// Counted afresh on each call, so no separate total has to be kept in step when records change; no
// records gives 0.
int AchievementsManager::GetUnlockedAchievementsCount() const {
  return static_cast<int>(std::count_if(saveData.begin(), saveData.end(), AchievementProgress::IsUnlocked));
}

// Adds only what is missing: existing records keep their progress, and records without a
// definition stay. With definitions A, B and a record for B, the result is B, A.
void AchievementsManager::SyncLibraryAndSaveData() {
  for (const AchievementDefinition& definition : achievementsLibrary.achievementsList) {
    // The search includes records appended earlier in this same loop, so two definitions sharing
    // an id produce one record.
    const bool known = std::any_of(saveData.begin(), saveData.end(),
                                   [&](const auto& record) { return record.GPGSId == definition.GPGSId; });
    if (known) continue;
    AchievementSaveData record =
        AchievementProgress::Make(definition.GPGSName, definition.GPGSId, definition.valueToUnlock);
    // Only a definition that can be hidden starts unrevealed; canBeHidden = false gives revealed =
    // true.
    record.revealed = !definition.canBeHidden;
    saveData.push_back(std::move(record));
  }
}

// Works on records alone: AchievementUnlocked is not called from here and needSave is left as it
// was.
void AchievementsManager::UnlockAll() {
  for (AchievementSaveData& record : saveData) AchievementProgress::Unlock(record);
}

// Records are reset in place, not removed, so GetTotalAchievementsCount stays the same.
void AchievementsManager::ResetAll() {
  for (AchievementSaveData& record : saveData) AchievementProgress::Reset(record);
}

// Takes the same arguments as OnAchivementUnlock, though only the definition's name is used.
void AchievementsManager::AchievementUnlocked(AchievementSaveData&, AchievementDefinition& definition) {
  engine::Log::Info("<color=#d900ff>[ACHIEVEMENT]</color> Achievement Completed: " + definition.GPGSName);
}
