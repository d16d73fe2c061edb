/*
 * Registers the play-games test panel with its label and the methods that can be called by name.
 */
#include "ui/devtools/DevtoolsUiRegistration.h"

#include "engine/data/ComponentRegistry.h"
#include "ui/devtools/GPGSTester.h"

void RegisterDevtoolsUiComponents(engine::ComponentRegistry& registry) {
  // The strings are the names used for lookup, separate from the C++ members, so renaming a member
  // does not rename its entry.
  registry.Register<GPGSTester>("GPGSTester")
      .Field("loginText", &GPGSTester::loginText)
      .Operation("LoginOrLogout", &GPGSTester::LoginOrLogout)
      .Operation("SaveGame", &GPGSTester::SaveGame)
      .Operation("LoadGame", &GPGSTester::LoadGame)
      .Operation("ShowSavedGames", &GPGSTester::ShowSavedGames)
      .Operation("ShowAchivements", &GPGSTester::ShowAchivements)
      .Operation("SyncWithGoogle", &GPGSTester::SyncWithGoogle)
      .Operation("LogMessage", &GPGSTester::LogMessage);
}
