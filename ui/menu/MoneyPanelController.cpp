/*
 * Keeps the coin and gem texts equal to the player's balances by listening to both change events
 * for as long as the component exists. Pressing it opens the coin shop, and its width can be
 * fitted to the length of the coin text.
 */
#include "ui/menu/MoneyPanelController.h"

#include <string>

#include "core/audio/AudioController.h"
#include "core/save/PlayerCurrency.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/shop/UI_IAPPanel.h"

void MoneyPanelController::OnCreate() {
  const auto update = Observable::Callback<>::Of(this, &MoneyPanelController::UpdateMoneyIndicator);
  PlayerCurrency::OnMoneyValueChanged.Register(update);
  PlayerCurrency::OnGemsValueChanged.Register(update);
  // Shows the current balances at once instead of waiting for the first change.
  UpdateMoneyIndicator();
}

void MoneyPanelController::OnDestroyed() {
  // Built from the same object and method as in OnCreate, so that it matches the registered
  // callback.
  const auto update = Observable::Callback<>::Of(this, &MoneyPanelController::UpdateMoneyIndicator);
  PlayerCurrency::OnMoneyValueChanged.Unregister(update);
  PlayerCurrency::OnGemsValueChanged.Unregister(update);
}

void MoneyPanelController::UpdateMoneyIndicator() {
  if (engine::Text* money = moneyText.Get()) money->text = std::to_string(PlayerCurrency::Money());
  if (engine::Text* gems = gemsText.Get()) gems->text = std::to_string(PlayerCurrency::Gems());
}

void MoneyPanelController::OpenIAPPanel() {
  if (AudioController* audio = AudioController::Instance()) audio->PlayButtonSound();
  UI_IAPPanel::CrateIAPPanel();
}

void MoneyPanelController::StretchPanel() {
  const engine::Text* money = moneyText.Get();
  engine::RectTransform* rect = GetComponent<engine::RectTransform>();
  if (!money || !rect) return;
  // With the default sizes, "1250" has 4 characters and gives 330 + 32 * 4 = 458.
  rect->sizeDelta.x = baseWidth + widthPerCharacter * static_cast<float>(money->text.size());
}
