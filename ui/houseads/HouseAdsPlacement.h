#pragma once

#include "services/houseads/HouseAdsRecords.h"

namespace QuorvelAdsManager {

// What the game calls to show a full-screen house advertisement at a placement.
class HouseAdsPlacement {
 public:
  static constexpr const char* TEMPLATE_FOLDER = "Prefabs/UI/HouseAds/";

  // True whenever the placement had a cached advertisement, also one without a full-screen view.
  static bool CreateAdAtPlacement(Placement placement);
  static void CreateAd(Placement placement, HouseAdDTO houseAdDTO);
};

}  // namespace QuorvelAdsManager
