/*
 * Finds or creates a coin balance per game mode and converts the balances to and from JSON. The
 * list conversion relies on the single-entry conversions here.
 */
#include "core/save/MoneyStorage.h"

#include <nlohmann/json.hpp>

ModeMoneyStorage& MoneyStorage::GetStorage(GameMode mode) {
  for (ModeMoneyStorage& storage : moneyStorages)
    if (storage.mode == mode) return storage;
  // Reached only when no entry has the mode, which keeps modes unique among entries made here.
  moneyStorages.push_back(ModeMoneyStorage{mode, 0});
  return moneyStorages.back();
}

// A mode not used before gets an entry and yields 0.
int MoneyStorage::ConsumeMoney(GameMode mode) {
  ModeMoneyStorage& storage = GetStorage(mode);
  // The amount is copied before the reset, since the reference would read 0 afterwards.
  const int money = storage.money;
  storage.money = 0;
  return money;
}

void to_json(engine::OrderedJson& j, const ModeMoneyStorage& storage) {
  j = engine::OrderedJson::object();
  j["mode"] = storage.mode;
  j["money"] = storage.money;
}

void from_json(const engine::OrderedJson& j, ModeMoneyStorage& storage) {
  engine::ReadField(j, "mode", storage.mode);
  engine::ReadField(j, "money", storage.money);
}

void to_json(engine::OrderedJson& j, const MoneyStorage& storage) {
  j = engine::OrderedJson::object();
  j["moneyStorages"] = storage.moneyStorages;
}

void from_json(const engine::OrderedJson& j, MoneyStorage& storage) {
  engine::ReadField(j, "moneyStorages", storage.moneyStorages);
}
