/*
 * Fills the outfits panel with a button for each catalogue skin and equips the owned skin that is
 * pressed. The first frame spawns the buttons and starts the fade-in. A press reaches the panel
 * through the class-wide onOutfitSelected, heard only while the panel is active, and the buttons
 * are then locked for half a second.
 */
#include "ui/outfits/UI_OutfitsPanel.h"

#include "core/audio/AudioController.h"
#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"
#include "meta/skins/SkinsManager.h"
#include "ui/outfits/OutfitsActions.h"
#include "ui/outfits/UI_OutfitButton.h"
#include "ui/panels/CanvasPanelAnimation.h"

namespace Skins {

void UI_OutfitsPanel::OnCreate() {
  panelAnimation = GetComponent<CanvasPanelAnimation>();
}

void UI_OutfitsPanel::OnActivate() {
  OutfitsActions::onOutfitSelected.Add(
      Observable::Callback<SkinData&>::Of(this, &UI_OutfitsPanel::OnOutfitSelected));
}

void UI_OutfitsPanel::OnDeactivate() {
  OutfitsActions::onOutfitSelected.Remove(
      Observable::Callback<SkinData&>::Of(this, &UI_OutfitsPanel::OnOutfitSelected));
}

void UI_OutfitsPanel::OnFirstFrame() {
  SpawnButtons();
  if (CanvasPanelAnimation* animation = panelAnimation.Get()) animation->FadeIn();
}

void UI_OutfitsPanel::SpawnButtons() {
  SkinsManager* skins = SkinsManager::Instance();
  const engine::Template* prefab = outfitButtonPrefab.Get();
  engine::RectTransform* content = contentRect.Get();
  if (!skins || !prefab || !content) {
    engine::Log::Error("The outfits panel has no catalogue, button template or content to fill");
    return;
  }
  // Taken by reference, since each button keeps a pointer to its catalogue entry and a copy would
  // be gone after the pass.
  for (SkinData& skin : skins->SkinsListAsset()) {
    engine::GameObject* made = engine::Instantiate(*prefab, &content->Object());
    UI_OutfitButton* outfit = made ? made->GetComponent<UI_OutfitButton>() : nullptr;
    if (!outfit) continue;
    outfit->Initialize(skin);
    _buttons.push_back(outfit->button);
  }
}

void UI_OutfitsPanel::OnOutfitSelected(SkinData& skin) {
  if (SkinsManager* skins = SkinsManager::Instance()) skins->EquipSkin(skin);
  StartRoutine(LockButtons());
}

engine::Routine UI_OutfitsPanel::LockButtons() {
  SetButtonsInteractable(false);
  // The routine gives up control here, so the rest of the game runs on while the buttons stay off.
  co_await engine::WaitSeconds(BUTTONS_LOCK_TIME);
  SetButtonsInteractable(true);
}

void UI_OutfitsPanel::SetButtonsInteractable(bool interactable) {
  // References whose button is gone are passed over.
  for (const auto& ref : _buttons)
    if (engine::Button* button = ref.Get()) button->interactable = interactable;
}

void UI_OutfitsPanel::OnBackAction() {
  CanvasPanelAnimation* animation = panelAnimation.Get();
  // Without an animation, or while it is not interactable, a back action does nothing at all: no
  // fade, no event, no sound.
  if (!animation || !animation->Interactable()) return;
  animation->FadeOut();
  if (onPanelClosed.HasListeners()) onPanelClosed.Invoke();
  if (AudioController* audio = AudioController::Instance()) audio->PlayButtonSound();
}

}  // namespace Skins
