/*
 * Makes the shared video ad's connections first, then scales the canvas.
 */
#include "ui/houseads/WindowedVideoAd.h"

namespace QuorvelAdsManager {

void WindowedVideoAd::DefineConnections() {
  VideoHouseAd::DefineConnections();
  ScaleCanvas();
}

}  // namespace QuorvelAdsManager
