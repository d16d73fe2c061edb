#pragma once

#include "core/Observable.h"

// The gym's run-long hub: the powers in levels, the gym screen and the menu hear each other through it.
class GymActions {
 public:
  static inline const Observable::ClassWideEvent<> GymMaterialCollected;
  static inline const Observable::ClassWideEvent<> OnTeleport;
  static inline const Observable::ClassWideEvent<> UpdateMaterialCount;
  static inline const Observable::ClassWideEvent<> DestroyPowerUI;
  static inline const Observable::ClassWideEvent<> FirstPowerUnlocked;
  static inline const Observable::ClassWideEvent<> NextLevel;
  static inline const Observable::ClassWideEvent<> ResetLevel;
  static inline const Observable::ClassWideEvent<> OnCheapestUpgradeChange;
  static inline const Observable::ClassWideEvent<> ResetCheapestCost;

  static void Raise(const Observable::ClassWideEvent<>& event) {
    if (event.HasListeners()) event.Invoke();
  }
};
