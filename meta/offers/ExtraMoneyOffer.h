#pragma once

// The extra-money offer's place in the player record: each decline moves one step along the offers
// (stopping at the last), a claim starts them over and keeps the claimed multiplier.
class ExtraMoneyOffer {
 public:
  static void Claim(int multiplier);
  static void Decline(int steps);
  // The step after `skipped` declines out of `steps`; 0 when there are no steps.
  static int NextStep(int skipped, int steps);
};
