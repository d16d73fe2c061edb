#pragma once

#include "ui/houseads/VideoHouseAd.h"

namespace QuorvelAdsManager {

// A video in a window over the screen, closable at once.
class WindowedVideoAd : public VideoHouseAd {
 public:
  void DefineConnections() override;
};

}  // namespace QuorvelAdsManager
