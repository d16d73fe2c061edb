/*
 * Keeps the gym screen's material text in step with the saved count while the screen is active,
 * and tears the screen down on close. The text is refreshed by the UpdateMaterialCount event and
 * once on the first frame.
 */
#include "ui/gym/UI_Gym.h"

#include "core/audio/AudioController.h"
#include "core/save/UserPreferences.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Text.h"
#include "meta/gym/GymActions.h"

void UI_Gym::OnActivate() {
  GymActions::UpdateMaterialCount.Add(Observable::Callback<>::Of(this, &UI_Gym::UpdateMaterialCount));
}

void UI_Gym::OnDeactivate() {
  // Must name the same object and method as the Add in OnActivate, or the subscription would stay
  // behind.
  GymActions::UpdateMaterialCount.Remove(Observable::Callback<>::Of(this, &UI_Gym::UpdateMaterialCount));
}

void UI_Gym::OnFirstFrame() {
  UserPreferences* preferences = UserPreferences::Instance();
  if (preferences && preferences->playerData.showGymPanelAtStart) {
    // A one-time request: cleared and saved as soon as the screen appears.
    preferences->playerData.showGymPanelAtStart = false;
    preferences->Save();
  }
  UpdateMaterialCount();
}

void UI_Gym::UpdateMaterialCount() {
  const UserPreferences* preferences = UserPreferences::Instance();
  engine::Text* text = materialCount.Get();
  if (!preferences || !text) return;
  text->SetText(std::to_string(preferences->playerData.gymMaterials) + materialIcon);
}

void UI_Gym::Close() {
  GymActions::Raise(GymActions::ResetCheapestCost);
  if (AudioController* audio = AudioController::Instance()) audio->PlayButtonSound();
  GetScene().Destroy(&Object());
}
