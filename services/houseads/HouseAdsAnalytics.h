#pragma once

#include <string>

#include "services/houseads/HouseAdsRecords.h"

namespace QuorvelAdsManager {

// What the player did with a house advertisement; sent once, never retried, the answer unread.
class HouseAdsAnalytics {
 public:
  static constexpr int TIMEOUT_SECONDS = 5;
  static void SendEvent(int placementId, const std::string& adName, HouseAdsAnalyticsEvent actionEvent,
                        float value);
};

}  // namespace QuorvelAdsManager
