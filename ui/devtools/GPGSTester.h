#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Text.h"

// The developers' test panel for the play-games service: sign-in, remote save and load, and the
// service's screens.
class GPGSTester : public engine::Component {
 public:
  static constexpr const char* SAVED_GAMES_TITLE = "Kappa";
  static constexpr int SAVED_GAMES_SHOWN = 3;

  engine::Ref<engine::Text> loginText;

  void OnFirstFrame() override;

  void LoginOrLogout();
  void SaveGame();
  void LoadGame();
  void ShowSavedGames();
  void ShowAchivements();
  void SyncWithGoogle();
  void LogMessage(const std::string& msg);

 private:
  void ShowLoginText(bool signedIn);
};
