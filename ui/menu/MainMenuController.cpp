/*
 * Runs the main menu: it opens the other panels, fades its buttons around the outfits panel and
 * leads the player through the gym's introduction. Creation handles the one-time actions and the
 * gym button, activation subscribes to the outfits and gym events, and the first frame starts the
 * music. The gym steps follow flags in the player record: first the gym button bounces while Play
 * and outfits are off, then FirstPowerUnlocked ends the bounce and gives Play back. That second
 * step can come from the saved flag or from the event.
 */
#include "ui/menu/MainMenuController.h"

#include <algorithm>

#include "core/audio/AudioController.h"
#include "core/levels/GameProgress.h"
#include "core/save/Globals.h"
#include "core/save/UserPreferences.h"
#include "engine/platform/KeyValueSettings.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiScreen.h"
#include "meta/gym/GymActions.h"
#include "ui/houseads/HouseAdsPlacement.h"
#include "ui/menu/ModeLevelStarter.h"
#include "ui/modes/UI_ScrollElement.h"
#include "ui/outfits/UI_OutfitsPanel.h"

namespace {

void PlayButtonSound() {
  if (AudioController* audio = AudioController::Instance()) audio->PlayButtonSound();
}

PlayerData* Record() {
  UserPreferences* preferences = UserPreferences::Instance();
  return preferences ? &preferences->playerData : nullptr;
}

void SetInteractable(engine::Button* button, bool interactable) {
  if (!button) return;
  button->interactable = interactable;
  button->RefreshLook();
}

void SetActive(const engine::ObjectRef& object, bool active) {
  if (engine::GameObject* o = object.Get()) o->SetActive(active);
}

// Moves an object `places` earlier among its siblings, stopping at the first place.
void MoveEarlier(engine::GameObject* object, int places) {
  // Index 5 moved by 3 becomes 2; index 1 moved by 3 would be -2 and becomes 0.
  if (object) object->SetSiblingIndex(std::max(0, object->SiblingIndex() - places));
}

}  // namespace

void MainMenuController::OnCreate() {
  if (showHomeAd) {
    QuorvelAdsManager::HouseAdsPlacement::CreateAdAtPlacement(
        QuorvelAdsManager::Placement::FULL_SCREEN_START);
    showHomeAd = false;
  }
  if (openModes) {
    GameModeButtonClicked();
    openModes = false;
  }
  HandleGymButton();
}

void MainMenuController::OnActivate() {
  // Each callback added here needs a matching Remove in OnDeactivate, or it would stay subscribed
  // while the menu is inactive.
  Skins::UI_OutfitsPanel::onPanelClosed.Add(
      Observable::Callback<>::Of(this, &MainMenuController::ShowMenuButtons));
  GymActions::FirstPowerUnlocked.Add(
      Observable::Callback<>::Of(this, &MainMenuController::FirstPowerUnlocked));
  GymActions::OnCheapestUpgradeChange.Add(
      Observable::Callback<>::Of(this, &MainMenuController::CheckGymMark));
}

void MainMenuController::OnDeactivate() {
  // The callbacks are built anew, so they must name the same object and method as in OnActivate to
  // match.
  Skins::UI_OutfitsPanel::onPanelClosed.Remove(
      Observable::Callback<>::Of(this, &MainMenuController::ShowMenuButtons));
  GymActions::FirstPowerUnlocked.Remove(
      Observable::Callback<>::Of(this, &MainMenuController::FirstPowerUnlocked));
  GymActions::OnCheapestUpgradeChange.Remove(
      Observable::Callback<>::Of(this, &MainMenuController::CheckGymMark));
}

void MainMenuController::OnFirstFrame() {
  if (AudioController* audio = AudioController::Instance()) {
    audio->TransitionToMenuSnapshoot();
    audio->PlayBackgroungMusic();
  }
  HideButtonsOfNewPlayers();
}

void MainMenuController::OnDestroyed() {
  // Lets go of the panel template that GameModeButtonClicked stored on its first use.
  gameModePanelHandler = engine::AssetRef<engine::Template>();
}

// Until the first Standard level is behind the player, these buttons would only distract.
void MainMenuController::HideButtonsOfNewPlayers() {
  GameProgress* progress = GameProgress::Instance();
  GameModeProgress* standard = progress ? progress->GetProgress(GameMode::Standard) : nullptr;
  // With 1 as the last unlocked level the buttons are hidden; from 2 on they stay. Without
  // progress they are left alone.
  if (!standard || standard->LastUnlockedLevel().absoluteLevelId > FIRST_LEVEL_ID) return;
  SetActive(achievmentsButton, false);
  SetActive(coinsForAdsButton, false);
}

void MainMenuController::OnPlayButtonPressed(int gameModeId) {
  engine::KeyValueSettings::SetInt(OPEN_IN_MENU_KEY, 1);
  PlayButtonSound();
  ModeLevelStarter::Start(static_cast<GameMode>(gameModeId), levelPickerPrefab.Load(),
                          newLevelsSoonPrefab.Load());
}

void MainMenuController::GameModeButtonClicked() {
  PlayButtonSound();
  // The handle is built from the path on the first click and reused by later ones.
  if (gameModePanelHandler.Empty())
    gameModePanelHandler = engine::AssetRef<engine::Template>(gameModePanelPrefab);
  if (const engine::Template* panel = gameModePanelHandler.Load()) engine::Instantiate(*panel);
}

void MainMenuController::OnSkinsMenuButtonPressed() {
  PlayButtonSound();
  // The notch layout needs both a notched screen and an assigned template; otherwise the plain one
  // is used.
  const bool notch = engine::UiScreen::HasNotch() && !outfitsPanelNotchPrefab.Empty();
  if (const engine::Template* panel = (notch ? outfitsPanelNotchPrefab : outfitsPanelPrefab).Load())
    engine::Instantiate(*panel);
  // The buttons come back through ShowMenuButtons, which is subscribed to the outfits panel's
  // closing.
  PlayButtonsFadeAnimation(0.0f);
}

void MainMenuController::HideMenuButtons() {
  PlayButtonsFadeAnimation(0.0f);
}

void MainMenuController::ShowMenuButtons() {
  PlayButtonsFadeAnimation(1.0f);
}

// Starts from the present alpha, so a fade reversed halfway continues without a jump.
void MainMenuController::PlayButtonsFadeAnimation(float to) {
  const engine::CanvasGroup* group = buttonsCanvasGroup.Get();
  if (!group) return;
  engine::TweenSystem::Of(GetScene())
      .Value(
          &Object(), group->alpha, to, [this](float value) { ButtonsTween(value); }, BUTTONS_FADE_TIME)
      .SetEase(engine::EaseType::InOutQuad);
}

void MainMenuController::ButtonsTween(float value) {
  engine::CanvasGroup* group = buttonsCanvasGroup.Get();
  if (!group) return;
  group->alpha = value;
  // The buttons stop or start responding midway: a full fade from 1 to 0 passes 0.5 after 0.15 of
  // its 0.3 seconds. At exactly 0.5 they are off.
  group->interactable = value > BUTTONS_INTERACTABLE_ABOVE;
}

void MainMenuController::HandleGymButton() {
  engine::Button* button = gymButton.Get();
  if (!Globals::IsGymAllowed()) {
    if (button) GetScene().Destroy(&button->Object());
    // Cleared along with the destroyed object, so that later steps find no button.
    gymButton = {};
    return;
  }
  PlayerData* record = Record();
  if (!record) return;
  if (button) button->Object().SetActive(record->gymUnlocked);
  CheckGymMark();
  // While this flag is set, Play and outfits are off and the gym backdrop is on, which leaves the
  // gym button as the way forward.
  if (record->firstGymUnlock) {
    StartGymBounce();
    if (UI_ScrollElement* play = playButton.Get()) play->Disable();
    SetInteractable(outfitsButton.Get(), false);
    SetActive(gymBG, true);
  }
  // Must follow the block above. If both flags are set, the bounce is started and then stopped,
  // and Play is disabled and then enabled again, so the later step wins.
  if (record->firstForceUse) FirstPowerUnlocked();
}

void MainMenuController::StartGymBounce() {
  engine::Button* button = gymButton.Get();
  if (!button) return;
  // The loop has no end of its own, so the handle is kept for FirstPowerUnlocked to stop it. With
  // the default values the button swings between its own scale and 1.3, taking 0.3 s each way.
  gymButtonBounce = engine::TweenSystem::Of(GetScene())
                        .ScaleTo(button->Object(), {gymScaleUp, gymScaleUp, 1.0f}, gymScaleUpTime)
                        .SetEase(gymEase)
                        .SetLoops(engine::INFINITE_LOOPS, engine::LoopType::PingPong);
}

void MainMenuController::CheckGymMark() {
  const PlayerData* record = Record();
  // A cost of zero or less gives nothing to compare with, so the mark is left as it is.
  if (!record || record->cheapestUpgradeCost <= 0) return;
  // Having exactly the cost is enough: 50 materials for a cost of 50 show the mark.
  SetActive(gymMark, record->gymMaterials >= record->cheapestUpgradeCost);
}

void MainMenuController::FirstPowerUnlocked() {
  if (!Globals::IsGymAllowed()) return;
  if (engine::GameObject* backdrop = gymBG.Get()) {
    backdrop->SetActive(true);
    MoveEarlier(backdrop, 2);
  }
  engine::Button* button = gymButton.Get();
  // The button's parent is moved, not the button, because the order counts among the parent's
  // siblings.
  if (button) MoveEarlier(button->Object().Parent(), 3);
  if (UI_ScrollElement* play = playButton.Get()) play->Enable();
  SetInteractable(outfitsButton.Get(), false);
  SetInteractable(button, false);
  gymButtonBounce.Stop();
  // The bounce can be stopped at any size between 1 and gymScaleUp, so the scale is reset. Doing
  // this before Stop would let the tween overwrite it.
  if (button) button->Object().GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
  CheckGymMark();
}

void MainMenuController::ShowGymPanel() {
  // Repeats the check made at creation, so a call arriving by another route opens nothing while
  // the gym is switched off.
  if (!Globals::IsGymAllowed()) return;
  PlayButtonSound();
  if (const engine::Template* screen = gymUI.Load()) engine::Instantiate(*screen);
}
