#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "services/ads/AdsDictountTimes.h"

namespace {

struct DurationCase {
  int count;
  bool exists;
  int seconds;
};

// A count past the list, or below it, answers the hour that stands in for an unknown offer.
TEST(DiscountTimes, ACountOutsideTheListHasNoOfferAndReadsAsAnHour) {
  AdsDictountTimes times;
  times.discountsTimes = {DiscountTime(600), DiscountTime(1800)};
  const std::vector<DurationCase> cases = {
      {-1, false, 3600}, {0, true, 600}, {1, true, 1800}, {2, false, 3600}, {INT_MAX, false, 3600}};
  for (const DurationCase& c : cases) {
    EXPECT_EQ(times.DiscountTimeExists(c.count), c.exists) << c.count;
    EXPECT_EQ(times.GetDiscountTime(c.count), c.seconds) << c.count;
  }
  EXPECT_FALSE(AdsDictountTimes{}.DiscountTimeExists(0)) << "a new list is empty";
}

}  // namespace
