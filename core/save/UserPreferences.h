#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Singleton.h"
#include "core/save/BuildSettings.h"
#include "core/save/PlayerData.h"
#include "engine/scene/Routine.h"

// Owns the one player record: loads it at start, saves it on request, runs the play-time clock.
class UserPreferences : public Singleton<UserPreferences> {
 public:
  static constexpr std::string_view DESKey = BuildSettings::PLAYER_RECORD_KEY;
  static constexpr std::string_view GPGSSaveName = "Moxel_Trine";

  std::string userPreferencesFile = "/userPreferences.dat";
  PlayerData playerData;
  bool loadingCompleted = false;
  bool waitingForGPGS = false;
  std::chrono::system_clock::time_point lastRemoteSaveDate = RemoteSaveEpoch();
  float remoteSaveInterval = 60.0f;
  int playTimeSaveInterval = 10;
  std::optional<PlayerData> remoteData;
  bool initialized = false;

  // Until the boot sequence initialises the record, the file's record is in force from the first frame.
  void OnFirstFrame() override;
  // The boot sequence's step: the load, then the play-time clock for the rest of the run.
  engine::Routine InitializePlayerData();
  void StartPlayTimeClock();

  // The record file: the data folder's text followed directly by the file name.
  std::string FilePath() const;

  void Save();
  std::string GetEncryptedPlayerData() const;
  // False (and an error in the log) when the file could not be written; the old file then stays whole.
  bool SaveLocal(std::string_view data);
  // A damaged file is moved aside to "<name>.corrupt" (numbered when taken) and the new record is used,
  // so a start never stops here. A file whose fields partly fail to read gives the readable ones, a
  // warning naming the others, and a copy kept aside the same way.
  PlayerData LoadFromFile();
  static void ValidatePlayerData(PlayerData& record);
  void Load();
  void UpdateDateOfPlayerDataSave();
  std::string CreateUserPreferencesJson() const { return ""; }

  // Remote slot of the play-games service (the developer test panel only).
  void TestSave();
  void SaveRemote(std::string_view data);
  bool HaveSaveRemotePermission() const;
  void SaveRemotePreferencessData(std::string_view data);
  void LoadRemote();

  // One step of the play-time clock: what happens every `playTimeSaveInterval` seconds of game time.
  void PlayTimeClockStep();

  // The record's JSON text as stored: keys in field order, enums as numbers, no white space.
  static std::string ToJson(const PlayerData& record);
  // Nothing when the text is not a JSON object; `unreadable` receives the fields that could not be read.
  static std::optional<PlayerData> FromJson(std::string_view json,
                                            std::vector<std::string>* unreadable = nullptr);

 private:
  engine::Routine PlayTimeClock();
  static void KeepPartlyReadFile(const std::string& path, const std::vector<std::string>& unreadable);

  static std::chrono::system_clock::time_point RemoteSaveEpoch();
};
