#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

enum class SavedGameStatus { Success, AuthenticationRequired, BadInputError, InternalError };
const char* SavedGameStatusName(SavedGameStatus status);

// Stand-in for the play-games service: signed out unless a test or the developer panel signs in; saved
// games are slots kept as files in the data folder ("playgames/<name>.json").
class PlayGames {
 public:
  static bool IsSignedIn();
  static void SetSignedIn(bool signedIn);

  struct SavedGame {
    std::string data;
    std::string description;
    double playedSeconds = 0.0;
  };
  // Writes the slot; a second commit replaces it (one device, so there is never a conflict to settle).
  static SavedGameStatus Commit(std::string_view slot, const SavedGame& game);
  // An absent slot reads as an empty one, as a freshly opened slot would.
  static SavedGameStatus Read(std::string_view slot, SavedGame& out);
  static void ShowAchievementsUI();
  // The saved-game chooser; the stand-in has no screens, so nothing is ever chosen.
  static void ShowSavedGamesUI(std::string_view title, int maxShown, bool allowCreate, bool allowDelete);
};

}  // namespace engine
