/*
 * Ends the unlock panel by dropping the powers HUD, recording the unlock and loading the menu.
 */
#include "ui/gym/UI_GymUnlocked.h"

#include "core/boot/LoadingCanvasController.h"
#include "core/save/UserPreferences.h"
#include "meta/gym/GymActions.h"

void UI_GymUnlocked::Go() {
  GymActions::Raise(GymActions::DestroyPowerUI);
  if (UserPreferences* preferences = UserPreferences::Instance()) {
    preferences->playerData.firstGymUnlock = true;
    // Saved before the scene change begins.
    preferences->Save();
  }
  LoadingCanvasController::LoadScene(MENU_SCENE);
}
