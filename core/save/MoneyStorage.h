#pragma once

#include <vector>

#include "core/levels/GameMode.h"
#include "engine/platform/JsonRecord.h"

// Coins won during a world, banked per mode until the world is completed.
struct ModeMoneyStorage {
  GameMode mode = GameMode::Non;
  int money = 0;

  template <class Self, class Field>
  static void VisitFields(Self& self, Field& field) {
    field("mode", self.mode);
    field("money", self.money);
  }

  bool operator==(const ModeMoneyStorage&) const = default;
};

struct MoneyStorage {
  std::vector<ModeMoneyStorage> moneyStorages;  // one per mode used, in order of first use

  // The mode's entry, made (with 0 coins) on first use. Valid until the next new entry.
  ModeMoneyStorage& GetStorage(GameMode mode);
  void AddMoney(GameMode mode, int money);
  // Empties the mode's entry and gives what it held.
  int ConsumeMoney(GameMode mode);

  template <class Self, class Field>
  static void VisitFields(Self& self, Field& field) {
    field("moneyStorages", self.moneyStorages);
  }

  bool operator==(const MoneyStorage&) const = default;
};
