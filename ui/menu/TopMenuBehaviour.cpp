/*
 * Runs the menu's top bar. Creation connects the two buttons, fills in the coin balance and
 * subscribes to coin changes; Tick rewrites the balance every frame as well. The coin button goes
 * through OpenIapPanel, which closes an open shop or creates one, while the options button
 * instantiates its prefab on each press.
 */
#include "ui/menu/TopMenuBehaviour.h"

#include <string>

#include "core/audio/AudioController.h"
#include "core/save/PlayerCurrency.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/shop/UI_IAPPanel.h"

namespace {

void PlayButtonSound() {
  if (AudioController* audio = AudioController::Instance()) audio->PlayButtonSound();
}

}  // namespace

void TopMenuBehaviour::OnCreate() {
  setButtons();
  setCurrencyValues();
  PlayerCurrency::OnMoneyValueChanged.Register(
      Observable::Callback<>::Of(this, &TopMenuBehaviour::setCurrencyValues));
}

void TopMenuBehaviour::OnDestroyed() {
  // Has to name the same object and method as the registration in OnCreate, or the event would
  // keep a callback into a destroyed component.
  PlayerCurrency::OnMoneyValueChanged.Unregister(
      Observable::Callback<>::Of(this, &TopMenuBehaviour::setCurrencyValues));
}

void TopMenuBehaviour::setButtons() {
  if (engine::Button* coins = CoinButton.Get()) coins->onClick.Connect(this, [this] { CoinButtonPressed(); });
  if (engine::Button* options = OptionsButton.Get())
    options->onClick.Connect(this, [this] { OptionsButtonPressed(); });
}

void TopMenuBehaviour::setCurrencyValues() {
  if (engine::Text* text = CoinsText.Get()) text->text = std::to_string(PlayerCurrency::Money());
}

void TopMenuBehaviour::OptionsButtonPressed() {
  PlayButtonSound();
  if (const engine::Template* panel = optionsPrefab.Load()) engine::Instantiate(*panel);
}

void TopMenuBehaviour::CoinButtonPressed() {
  PlayButtonSound();
  OpenIapPanel(0);
}

// The coin button toggles the shop: an open one is closed the way its back key closes it.
void TopMenuBehaviour::OpenIapPanel(int /*index*/) {
  // The scene itself is searched, so a shop opened from elsewhere, such as the money panel, is
  // closed too.
  if (UI_IAPPanel* open = GetScene().FindObjectOfType<UI_IAPPanel>()) {
    open->OnBackAction();
    return;
  }
  UI_IAPPanel::CrateIAPPanel();
}
