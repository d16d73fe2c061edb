#pragma once

#include "engine/scene/Component.h"
#include "services/houseads/HouseAdsRecords.h"

namespace QuorvelAdsManager {

// A banner slot of a screen: at its first frame it takes the placement's cached advertisement, if any.
class HouseAdsBannerPlacement : public engine::Component {
 public:
  Placement placement = Placement::NON;

  void OnFirstFrame() override;
};

}  // namespace QuorvelAdsManager
