/*
 * Loads the player record from an encrypted file, keeps it in playerData while the game runs and
 * writes it back on request. A save stamps the date, turns the record into JSON, encrypts that to
 * base64 text and writes it; a load undoes the encryption and the JSON, and falls back to a new
 * record when a step fails. LoadRemote only fills remoteData, and the next Load chooses between it
 * and the file by play time. A clock routine adds to the play time in memory, so that time is lost
 * unless a save follows.
 */
#include "core/save/UserPreferences.h"

#include <filesystem>

#include <nlohmann/json.hpp>

#include "core/GameActions.h"
#include "core/save/DES.h"
#include "engine/platform/Clock.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/JsonRecord.h"
#include "engine/platform/Log.h"
#include "engine/services/PlayGames.h"

namespace {

bool IsPlayGamesUserSignedIn() {
  return engine::PlayGames::IsSignedIn();
}

}  // namespace

void UserPreferences::OnFirstFrame() {
  // Once the boot step has run, a reload here would overwrite changes made to the record since, so
  // the flag stops it.
  if (initialized) return;
  playerData = LoadFromFile();
  ValidatePlayerData(playerData);
}

engine::Routine UserPreferences::InitializePlayerData() {
  initialized = true;
  Load();
  StartPlayTimeClock();
  co_return;
}

void UserPreferences::StartPlayTimeClock() {
  StartRoutine(PlayTimeClock());
}

engine::Routine UserPreferences::PlayTimeClock() {
  // Adds to the record without saving; the time reaches the file with the next save from anywhere.
  for (;;) {
    // The wait comes first, so only full intervals are counted: with 10 seconds, a run that ends
    // after 25 adds 20.
    co_await engine::WaitSeconds(static_cast<float>(playTimeSaveInterval));
    PlayTimeClockStep();
  }
}

std::chrono::system_clock::time_point UserPreferences::RemoteSaveEpoch() {
  using namespace std::chrono;
  // A date far enough back that the first remote save is not held up by the interval, yet inside
  // the range of a clock counting 64-bit nanoseconds, which starts in 1677.
  return sys_days{year{1900} / January / 1};
}

std::string UserPreferences::FilePath() const {
  return engine::DataFolder::Path().string() + userPreferencesFile;
}

std::string UserPreferences::ToJson(const PlayerData& record) {
  return engine::ToJsonText(record);
}

std::optional<PlayerData> UserPreferences::FromJson(std::string_view json,
                                                    std::vector<std::string>* unreadable) {
  PlayerData record;
  const auto failed = engine::FromJsonText(json, record);
  if (!failed) return std::nullopt;
  if (unreadable) *unreadable = *failed;
  return record;
}

void UserPreferences::Save() {
  engine::Log::Info("Saving User Preferences");
  // The date has to be set before the record is encrypted, or the file would carry that of an
  // earlier save.
  UpdateDateOfPlayerDataSave();
  SaveLocal(GetEncryptedPlayerData());
}

std::string UserPreferences::GetEncryptedPlayerData() const {
  return DES::EncryptToBase64(ToJson(playerData), DESKey);
}

bool UserPreferences::SaveLocal(std::string_view data) {
  if (engine::DataFolder::WriteFileAtomic(FilePath(), data)) return true;
  engine::Log::Error("[SAVE GAME] User Preferences could not be written to " + FilePath());
  return false;
}

PlayerData UserPreferences::LoadFromFile() {
  const std::string path = FilePath();
  std::error_code ec;
  // The error_code form reports failure without throwing; a check that fails counts as no file and
  // gives a new record.
  if (!std::filesystem::exists(path, ec)) {
    engine::Log::Info("Local User Preferences doesn't exists");
    return PlayerData{};
  }
  std::optional<PlayerData> record;
  std::vector<std::string> unreadable;
  // A failed read, a failed decryption and text that is not a JSON object all leave the record
  // empty and share the one recovery path below.
  if (const auto text = engine::DataFolder::ReadFile(path))
    if (const auto json = DES::DecryptFromBase64(*text, DESKey)) record = FromJson(*json, &unreadable);
  if (record) {
    if (!unreadable.empty()) KeepPartlyReadFile(path, unreadable);
    return *record;
  }

  // A damaged record must not stop the start: keep it aside for inspection and begin anew.
  const auto keptAside = engine::DataFolder::MoveAside(path, ".corrupt");
  engine::Log::Error(
      "[LOAD GAME] User Preferences could not be read; " +
      (keptAside ? "moved aside to " + keptAside->string() : std::string("could not move it aside")) +
      ", using a new record");
  return PlayerData{};
}

void UserPreferences::KeepPartlyReadFile(const std::string& path,
                                         const std::vector<std::string>& unreadable) {
  // The next save rewrites the file without the fields that were reset, so the original goes aside first.
  const auto copy = engine::DataFolder::CopyAside(path, ".corrupt");
  engine::Log::Warning(
      "[LOAD GAME] User Preferences fields could not be read and keep their new values: " +
      engine::JoinFieldNames(unreadable) + "; " +
      (copy ? "the file was copied to " + copy->string() : std::string("the file could not be copied")));
}

void UserPreferences::ValidatePlayerData(PlayerData& /*record*/) {
  // The money storage is a value of the record, so every record, read or new, already has one.
}

void UserPreferences::Load() {
  loadingCompleted = false;
  waitingForGPGS = true;
  std::optional<PlayerData> local = LoadFromFile();
  std::optional<PlayerData> taken;
  if (local) {
    // The longer play time wins and a tie goes to the remote record: 2:0:0 beats a remote 1:59:50,
    // since 7200 seconds is more than 7190, but gives way to a remote 2:0:0.
    if (!remoteData || local->totalPlayTime > remoteData->totalPlayTime) {
      engine::Log::Info("[LOAD GAME] Loaded local data");
      taken = std::move(local);
    } else {
      engine::Log::Info("[LOAD GAME] Loaded remote data");
      taken = std::move(remoteData);
    }
  } else if (remoteData) {
    engine::Log::Info("[LOAD GAME] Loaded remote data");
    taken = std::move(remoteData);
  }
  if (taken) {
    ValidatePlayerData(*taken);
    playerData = std::move(*taken);
  }
  // Moving out of an optional leaves it still holding a value, so it is reset, or the next load
  // would compare against that leftover.
  remoteData.reset();
  loadingCompleted = true;
}

void UserPreferences::UpdateDateOfPlayerDataSave() {
  playerData.saveDate = engine::Clock::NowLocalIso();
}

void UserPreferences::TestSave() {
  UpdateDateOfPlayerDataSave();
  SaveRemote(GetEncryptedPlayerData());
}

void UserPreferences::SaveRemote(std::string_view data) {
  if (HaveSaveRemotePermission()) SaveRemotePreferencessData(data);
}

bool UserPreferences::HaveSaveRemotePermission() const {
  const auto interval = std::chrono::duration_cast<std::chrono::system_clock::duration>(
      std::chrono::duration<double>(remoteSaveInterval));
  // The limit is inclusive: with 60 seconds and a last attempt at 12:00:00, the next one is
  // allowed from 12:01:00.
  return IsPlayGamesUserSignedIn() && engine::Clock::Now() >= lastRemoteSaveDate + interval;
}

void UserPreferences::SaveRemotePreferencessData(std::string_view data) {
  // Stamped before the outcome is known, so a failed attempt also starts a new waiting interval.
  lastRemoteSaveDate = engine::Clock::Now();
  if (!IsPlayGamesUserSignedIn()) {
    engine::Log::Info("[SAVE GAME] User not authenticated, remote save failed");
    return;
  }
  // The local stand-in opens a slot at once; its conflict policy has nothing to settle on one device.
  engine::Log::Info("[SAVE GAME] Open file succeded");
  engine::PlayGames::SavedGame game;
  game.description = "Saved game at " + engine::Clock::NowLocalIso();
  game.playedSeconds = static_cast<double>(playerData.totalPlayTime.TotalSeconds());
  game.data = std::string(data);
  const engine::SavedGameStatus status = engine::PlayGames::Commit(GPGSSaveName, game);
  engine::Log::Info(std::string("[SAVE GAME] Saved Game with status: ") +
                    engine::SavedGameStatusName(status));
}

void UserPreferences::LoadRemote() {
  if (!IsPlayGamesUserSignedIn()) {
    waitingForGPGS = false;
    engine::Log::Info("[LOAD GAME] User not authenticated, remote load failed");
    return;
  }
  engine::PlayGames::SavedGame game;
  const engine::SavedGameStatus status = engine::PlayGames::Read(GPGSSaveName, game);
  // Cleared before the status is examined, so a failed read ends the wait as well.
  waitingForGPGS = false;
  if (status != engine::SavedGameStatus::Success) {
    engine::Log::Info(std::string("[LOAD GAME] Failed to read bytes, status: ") +
                      engine::SavedGameStatusName(status));
    return;
  }
  if (game.data.empty()) {
    engine::Log::Info("[LOAD GAME] Loaded empty string - returning");
    return;
  }
  const auto json = DES::DecryptFromBase64(game.data, DESKey);
  if (!json) {
    engine::Log::Error("[LOAD GAME] The remote slot could not be decrypted; the local record stays");
    return;
  }
  engine::Log::Info("[LOAD GAME] Loaded game: " + *json);
  std::vector<std::string> unreadable;
  // Replaces any earlier remote record, and becomes empty when the text is not a JSON object;
  // playerData stays untouched until the next Load.
  remoteData = FromJson(*json, &unreadable);
  if (!unreadable.empty())
    engine::Log::Warning("[LOAD GAME] Remote fields could not be read and keep their new values: " +
                         engine::JoinFieldNames(unreadable));
}

void UserPreferences::PlayTimeClockStep() {
  // The record is updated before the event, so a listener reading the total play time sees this
  // step included.
  playerData.totalPlayTime.AddSeconds(playTimeSaveInterval);
  if (GameActions::OnClockUpdateTick.HasListeners())
    GameActions::OnClockUpdateTick.Invoke(playTimeSaveInterval);
}
