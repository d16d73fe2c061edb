#pragma once

#include <vector>

#include "core/levels/GameMode.h"
#include "engine/platform/Json.h"

// Coins won during a world, banked per mode until the world is completed.
struct ModeMoneyStorage {
  GameMode mode = GameMode::Non;
  int money = 0;

  bool operator==(const ModeMoneyStorage&) const = default;
};

struct MoneyStorage {
  std::vector<ModeMoneyStorage> moneyStorages;  // one per mode used, in order of first use

  // The mode's entry, made (with 0 coins) on first use. Valid until the next new entry.
  ModeMoneyStorage& GetStorage(GameMode mode);
  void AddMoney(GameMode mode, int money) { GetStorage(mode).money += money; }
  // Empties the mode's entry and gives what it held.
  int ConsumeMoney(GameMode mode);

  bool operator==(const MoneyStorage&) const = default;
};

void to_json(engine::OrderedJson& j, const ModeMoneyStorage& storage);
void from_json(const engine::OrderedJson& j, ModeMoneyStorage& storage);
void to_json(engine::OrderedJson& j, const MoneyStorage& storage);
void from_json(const engine::OrderedJson& j, MoneyStorage& storage);
