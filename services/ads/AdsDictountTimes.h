#pragma once

#include <vector>

// One offer's duration.
struct DiscountTime {
  int Seconds = 0;

  DiscountTime() = default;
  explicit DiscountTime(int seconds) : Seconds(seconds) {}
};

// The durations of the first, second, ... discount offer a player is shown. A designer data asset.
struct AdsDictountTimes {
  static constexpr int FALLBACK_SECONDS = 3600;

  std::vector<DiscountTime> discountsTimes;

  bool DiscountTimeExists(int count) const;
  int GetDiscountTime(int count) const;
};
