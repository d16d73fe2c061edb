/*
 * Asks the manager for this slot's cached ad and, when it is a banner, adds a BannerHouseAd to the
 * same object and fills it; without a manager or an ad the object is destroyed.
 */
#include "ui/houseads/HouseAdsBannerPlacement.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "services/houseads/HouseAdsManager.h"
#include "ui/houseads/BannerHouseAd.h"

namespace QuorvelAdsManager {

void HouseAdsBannerPlacement::OnFirstFrame() {
  HouseAdsManager* manager = HouseAdsManager::instance();
  std::optional<HouseAdDTO> ad = manager ? manager->AskForPlacementAd(placement) : std::nullopt;
  if (!ad) {
    GetScene().Destroy(&Object());
    return;
  }
  // An ad of another type leaves the object in place with no banner on it.
  if (ad->adType != AdType::Banner) return;
  ad->placementId = static_cast<int>(placement);
  BannerHouseAd* banner = Object().AddComponent<BannerHouseAd>();
  banner->DefineConnections();
  banner->Initialize(std::move(*ad));
}

}  // namespace QuorvelAdsManager
