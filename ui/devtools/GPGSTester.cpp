/*
 * Carries out the button actions of a test panel for the play-games service. The handlers pass
 * each request to the service, the player preferences or the achievements manager, and a manager
 * without an instance is skipped. The login label does not follow the service by itself, so it is
 * set on the first frame and after each change made here.
 */
#include "ui/devtools/GPGSTester.h"

#include "core/save/UserPreferences.h"
#include "engine/platform/Log.h"
#include "engine/services/PlayGames.h"
#include "meta/achievements/AchievementsManager.h"

void GPGSTester::OnFirstFrame() {
  ShowLoginText(engine::PlayGames::IsSignedIn());
}

void GPGSTester::ShowLoginText(bool signedIn) {
  // The label names what the button will do next, not the present state: signed in reads "Logout".
  if (engine::Text* text = loginText.Get()) text->SetText(signedIn ? "Logout" : "Login");
}

void GPGSTester::LoginOrLogout() {
  // One button serves both directions, and the present sign-in state picks the branch.
  if (engine::PlayGames::IsSignedIn()) {
    LogMessage("Trying to logout...");
    engine::PlayGames::SetSignedIn(false);
    ShowLoginText(false);
    return;
  }
  LogMessage("Trying to login...");
  // The stand-in's interactive sign-in always succeeds.
  engine::PlayGames::SetSignedIn(true);
  // The state is read back, so the label changes only if the sign-in took hold.
  if (engine::PlayGames::IsSignedIn()) ShowLoginText(true);
}

void GPGSTester::SaveGame() {
  LogMessage("Trying to save...");
  if (UserPreferences* preferences = UserPreferences::Instance()) preferences->TestSave();
}

void GPGSTester::LoadGame() {
  LogMessage("Trying to load remote...");
  if (UserPreferences* preferences = UserPreferences::Instance()) preferences->LoadRemote();
}

void GPGSTester::ShowSavedGames() {
  engine::PlayGames::ShowSavedGamesUI(SAVED_GAMES_TITLE, SAVED_GAMES_SHOWN, false, false);
}

void GPGSTester::ShowAchivements() {
  LogMessage("Trying to show achivements UI...");
  engine::PlayGames::ShowAchievementsUI();
  // The stand-in's screen closes at once; signed out, the service refuses it.
  const engine::SavedGameStatus status = engine::PlayGames::IsSignedIn()
                                             ? engine::SavedGameStatus::Success
                                             : engine::SavedGameStatus::AuthenticationRequired;
  // The status was worked out from the sign-in state above and is not an answer from the screen
  // call.
  LogMessage(std::string("[ACHIVEMENTS] UI callback with status: ") + engine::SavedGameStatusName(status));
}

void GPGSTester::SyncWithGoogle() {
  LogMessage("Trying to sync achievements...");
  if (AchievementsManager* achievements = AchievementsManager::Instance())
    achievements->SyncAchievementsWithGoogle();
}

void GPGSTester::LogMessage(const std::string& msg) {
  // The prefix sets this panel's lines apart from the rest of the log.
  engine::Log::Info("[GPGS Tester] " + msg);
}
