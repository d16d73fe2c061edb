#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/Observable.h"
#include "core/Singleton.h"
#include "core/save/PlayerData.h"
#include "meta/achievements/AchievementsLibrary.h"
#include "meta/achievements/AchievementsSaveLoadService.h"

// Holds the achievements library and the progress records and answers the views' look-ups. Progress is
// never counted, stored or loaded in this game: the records stay empty, so nothing ever unlocks.
class AchievementsManager : public Singleton<AchievementsManager> {
 public:
  std::string achievementsLibraryPath = AchievementsLibrary::LIBRARY_PATH;
  AchievementsLibrary achievementsLibrary;
  std::unique_ptr<IAchievementsSaveLoadService> saveLoadService;
  std::vector<AchievementSaveData> saveData;
  Observable::Event<AchievementSaveData&, AchievementDefinition&> OnAchivementUnlock;
  std::map<std::string, AchievementSaveData*> SaveDataForId;
  bool needSave = false;
  bool achievementsLoaded = false;
  Observable::Event<> OnAchievementsLoadedFromGoogle;

  void OnCreate() override;

  // Inert in this game.
  void ProgressAchievement(const std::string& id, float value);
  void SetAchievementProgress(const std::string& id, float value);
  void UnlockAchievement(const std::string& id);
  void RevealAchievement(const std::string& id);
  void SaveProgress(bool force);
  void LoadProgress();
  void Initialize();
  void InitializeSaveDataDictionary();
  void LoadAchievementsFromPlayGamesPlatform();
  void SyncAchievementsWithGoogle();

  // The first record with this id; logs an error and gives nothing when there is none.
  AchievementSaveData* GetAchievementSaveData(const std::string& id);
  int GetUnlockedAchievementsCount() const;
  int GetTotalAchievementsCount() const { return static_cast<int>(saveData.size()); }

  void SyncLibraryAndSaveData();
  void UnlockAll();
  void ResetAll();
  void AchievementUnlocked(AchievementSaveData& record, AchievementDefinition& definition);
};
