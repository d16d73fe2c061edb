/*
 * Reads and changes the money and gems of the player record that UserPreferences holds, looking
 * the record up again on each call. The Add and Consume methods change the counter first and raise
 * the change subject after it, so a listener that reads the total gets the new one. The setters
 * change it without telling anyone.
 */
#include "core/save/PlayerCurrency.h"

#include "core/GameActions.h"
#include "core/save/UserPreferences.h"

namespace {

// Without the record holder (after its end) there is nothing to read or change.
PlayerData* Record() {
  UserPreferences* preferences = UserPreferences::Instance();
  return preferences ? &preferences->playerData : nullptr;
}

}  // namespace

int PlayerCurrency::Money() {
  const PlayerData* record = Record();
  return record ? record->money : 0;
}

void PlayerCurrency::SetMoney(int value) {
  if (PlayerData* record = Record()) record->money = value;
}

int PlayerCurrency::Gems() {
  const PlayerData* record = Record();
  return record ? record->gems : 0;
}

void PlayerCurrency::SetGems(int value) {
  if (PlayerData* record = Record()) record->gems = value;
}

void PlayerCurrency::AddMoney(int value) {
  PlayerData* record = Record();
  if (!record) return;
  record->money = AddSaturating(record->money, value);
  OnMoneyValueChanged.Rise();
  if (GameActions::OnMoneyEarned.HasListeners()) GameActions::OnMoneyEarned.Invoke(value);
}

bool PlayerCurrency::ConsumeMoney(int value) {
  PlayerData* record = Record();
  // The check comes before the subtraction, so a refusal changes nothing and raises nothing: with
  // 100 money, a price of 100 leaves 0 and 101 is refused.
  if (!record || record->money < value) return false;
  record->money -= value;
  OnMoneyValueChanged.Rise();
  if (GameActions::OnMoneySpent.HasListeners()) GameActions::OnMoneySpent.Invoke(value);
  return true;
}

void PlayerCurrency::AddGems(int value) {
  PlayerData* record = Record();
  if (!record) return;
  record->gems = AddSaturating(record->gems, value);
  OnGemsValueChanged.Rise();
}

bool PlayerCurrency::ConsumeGems(int value) {
  PlayerData* record = Record();
  if (!record || record->gems < value) return false;
  record->gems -= value;
  OnGemsValueChanged.Rise();
  return true;
}
