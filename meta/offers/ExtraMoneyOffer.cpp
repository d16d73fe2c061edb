/*
 * Writes the player's answer to the offer into the player record and saves it at once. Without a
 * preferences object neither answer changes anything.
 */
#include "meta/offers/ExtraMoneyOffer.h"

#include <algorithm>
#include <climits>

#include "core/save/UserPreferences.h"

void ExtraMoneyOffer::Claim(int multiplier) {
  UserPreferences* preferences = UserPreferences::Instance();
  if (!preferences) return;
  preferences->playerData.extraMoneySkipped = 0;
  preferences->playerData.currentMoneyMultiplier = multiplier;
  preferences->Save();
}

void ExtraMoneyOffer::Decline(int steps) {
  UserPreferences* preferences = UserPreferences::Instance();
  if (!preferences) return;
  int& skipped = preferences->playerData.extraMoneySkipped;
  // The reference writes the new step straight into the record, before the save below.
  skipped = NextStep(skipped, steps);
  preferences->playerData.currentMoneyMultiplier = 1;
  preferences->Save();
}

int ExtraMoneyOffer::NextStep(int skipped, int steps) {
  if (steps <= 0) return 0;
  // The increment stops at INT_MAX so it can't overflow. With 3 steps, 1 becomes 2, and 2 becomes
  // 3 and is clamped back to 2.
  const int next = skipped < INT_MAX ? skipped + 1 : skipped;
  return std::clamp(next, 0, steps - 1);
}
