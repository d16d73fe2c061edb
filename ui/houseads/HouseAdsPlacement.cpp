#include "ui/houseads/HouseAdsPlacement.h"

#include <string>

#include "engine/data/Template.h"
#include "engine/scene/GameObject.h"
#include "services/houseads/HouseAdsManager.h"
#include "ui/houseads/InterstitialHouseAd.h"

namespace QuorvelAdsManager {

bool HouseAdsPlacement::CreateAdAtPlacement(Placement placement) {
  HouseAdsManager* manager = HouseAdsManager::instance();
  if (!manager) return false;
  std::optional<HouseAdDTO> ad = manager->AskForPlacementAd(placement);
  if (!ad) return false;
  CreateAd(placement, std::move(*ad));
  return true;
}

void HouseAdsPlacement::CreateAd(Placement placement, HouseAdDTO houseAdDTO) {
  houseAdDTO.placementId = static_cast<int>(placement);
  const char* name = nullptr;
  switch (houseAdDTO.adType) {
    case AdType::InterstitialPortrait:
      name = "InterstitialPortraitImagePanel";
      break;
    case AdType::InterstitialLandscape:
      name = "InterstitialLandscapeImagePanel";
      break;
    default:
      return;
  }
  engine::GameObject* made = engine::Instantiate(std::string(TEMPLATE_FOLDER) + name);
  InterstitialHouseAd* view = made ? made->GetComponent<InterstitialHouseAd>() : nullptr;
  if (!view) return;
  view->DefineConnections();
  view->Initialize(std::move(houseAdDTO));
}

}  // namespace QuorvelAdsManager
