/*
 * Looks up an offer's duration by zero-based index; an index outside the list gives 3600 seconds.
 */
#include "services/ads/AdsDictountTimes.h"

bool AdsDictountTimes::DiscountTimeExists(int count) const {
  return count >= 0 && count < static_cast<int>(discountsTimes.size());
}

int AdsDictountTimes::GetDiscountTime(int count) const {
  if (!DiscountTimeExists(count)) return FALLBACK_SECONDS;
  return discountsTimes[static_cast<std::size_t>(count)].Seconds;
}
