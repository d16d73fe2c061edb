#pragma once

#include "core/Observable.h"

// Reads and changes the record's coins and gems and tells the money displays. It never saves: the
// caller saves when the change is to persist.
class PlayerCurrency {
 public:
  static inline const Observable::ClassWideSubject<> OnMoneyValueChanged;
  static inline const Observable::ClassWideSubject<> OnGemsValueChanged;

  static int Money();
  static void SetMoney(int value);
  static int Gems();
  static void SetGems(int value);

  static bool HaveMoney(int value) { return Money() >= value; }
  static bool HaveGems(int value) { return Gems() >= value; }
  static void AddMoney(int value);
  static bool ConsumeMoney(int value);
  static void AddGems(int value);
  static bool ConsumeGems(int value);
};
