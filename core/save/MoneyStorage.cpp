#include "core/save/MoneyStorage.h"

#include "core/save/PlayerData.h"

ModeMoneyStorage& MoneyStorage::GetStorage(GameMode mode) {
  for (ModeMoneyStorage& storage : moneyStorages)
    if (storage.mode == mode) return storage;
  moneyStorages.push_back(ModeMoneyStorage{mode, 0});
  return moneyStorages.back();
}

int MoneyStorage::ConsumeMoney(GameMode mode) {
  ModeMoneyStorage& storage = GetStorage(mode);
  const int money = storage.money;
  storage.money = 0;
  return money;
}

void MoneyStorage::AddMoney(GameMode mode, int money) {
  ModeMoneyStorage& storage = GetStorage(mode);
  storage.money = AddSaturating(storage.money, money);
}
