/*
 * Keeps saved games as one JSON file per slot and imitates the service's sign-in with a single
 * flag. Commit and Read both check the flag first and the slot name second, and touch the disk
 * only when both pass. The two screen calls only write to the log.
 */
#include "engine/services/PlayGames.h"

#include <algorithm>
#include <atomic>
#include <cctype>

#include <nlohmann/json.hpp>

#include "engine/platform/DataFolder.h"
#include "engine/platform/Json.h"
#include "engine/platform/Log.h"

namespace engine {
namespace {

// Shared by the whole process and not stored, so each start begins signed out. Atomic, so it can
// be set and read from different threads.
std::atomic<bool> signedIn{false};

// Slot names become file names: letters, digits, '_' and '-' only.
bool IsSafeSlotName(std::string_view slot) {
  // The length must be 1 to 64. A name such as "../a" fails on the dot and the slash, which keeps
  // slot files inside their folder. The cast is needed because isalnum is undefined for negative
  // char values.
  return !slot.empty() && slot.size() <= 64 && std::all_of(slot.begin(), slot.end(), [](char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-';
  });
}

// Does no checking of its own; callers must have passed the name through IsSafeSlotName.
std::filesystem::path SlotFile(std::string_view slot) {
  return DataFolder::Path() / "playgames" / (std::string(slot) + ".json");
}

}  // namespace

const char* SavedGameStatusName(SavedGameStatus status) {
  switch (status) {
    case SavedGameStatus::Success:
      return "Success";
    case SavedGameStatus::AuthenticationRequired:
      return "AuthenticationRequired";
    case SavedGameStatus::BadInputError:
      return "BadInputError";
    case SavedGameStatus::InternalError:
      return "InternalError";
  }
  return "InternalError";
}

bool PlayGames::IsSignedIn() {
  return signedIn;
}

void PlayGames::SetSignedIn(bool value) {
  signedIn = value;
}

SavedGameStatus PlayGames::Commit(std::string_view slot, const SavedGame& game) {
  // While signed out, even a bad slot name gets AuthenticationRequired.
  if (!signedIn) return SavedGameStatus::AuthenticationRequired;
  if (!IsSafeSlotName(slot)) return SavedGameStatus::BadInputError;
  OrderedJson j;
  j["description"] = game.description;
  j["playedSeconds"] = game.playedSeconds;
  j["data"] = game.data;
  return DataFolder::WriteFileAtomic(SlotFile(slot), j.dump()) ? SavedGameStatus::Success
                                                               : SavedGameStatus::InternalError;
}

SavedGameStatus PlayGames::Read(std::string_view slot, SavedGame& out) {
  // Cleared before any check, so a failed read leaves an empty game rather than what the caller
  // had there.
  out = {};
  if (!signedIn) return SavedGameStatus::AuthenticationRequired;
  if (!IsSafeSlotName(slot)) return SavedGameStatus::BadInputError;
  auto text = DataFolder::ReadFile(SlotFile(slot));
  if (!text) return SavedGameStatus::Success;
  auto j = ParseJson(*text);
  // The unreadable file stays where it is, so reads keep failing until a Commit replaces it.
  if (!j || !j->is_object()) return SavedGameStatus::InternalError;
  ReadField(*j, "description", out.description);
  ReadField(*j, "playedSeconds", out.playedSeconds);
  ReadField(*j, "data", out.data);
  return SavedGameStatus::Success;
}

void PlayGames::ShowAchievementsUI() {
  Log::Info("play-games: achievements screen (not available on this device)");
}

void PlayGames::ShowSavedGamesUI(std::string_view title, int maxShown, bool allowCreate, bool allowDelete) {
  // The flags only add words: title "Saves", 3 and creation alone give "Saves", up to 3, create.
  Log::Info("play-games: saved games screen \"" + std::string(title) + "\", up to " +
            std::to_string(maxShown) + (allowCreate ? ", create" : "") + (allowDelete ? ", delete" : "") +
            " (not available on this device)");
}

}  // namespace engine
