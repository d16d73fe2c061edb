/*
 * Turns a cached ad into a view: the ad's type picks a template, the template is instantiated, and
 * the view component found on it is wired up and then given the ad. CreateAdAtPlacement fetches
 * the ad and hands it to CreateAd, which can also be called directly with an ad already in hand.
 */
#include "ui/houseads/HouseAdsPlacement.h"

#include <string>

#include "engine/data/Template.h"
#include "engine/scene/GameObject.h"
#include "services/houseads/HouseAdsManager.h"
#include "ui/houseads/InterstitialHouseAd.h"
#include "ui/houseads/VideoHouseAd.h"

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
  // The placement asked for replaces whatever id the record carried, because the view reports its
  // events under this number.
  houseAdDTO.placementId = static_cast<int>(placement);
  const char* name = nullptr;
  switch (houseAdDTO.adType) {
    case AdType::InterstitialPortrait:
      name = "InterstitialPortraitImagePanel";
      break;
    case AdType::InterstitialLandscape:
      name = "InterstitialLandscapeImagePanel";
      break;
    case AdType::FullScreenPortraitVideo:
      name = "InterstitialPortraitVideoPanel";
      break;
    case AdType::FullScreenLandscapeVideo:
      name = "InterstitialLandscapeVideoPanel";
      break;
    case AdType::WindowedPortraitVideo:
      name = "WindowedPortraitVideoPanel";
      break;
    case AdType::WindowedLandscapeVideo:
      name = "WindowedLandscapeVideoPanel";
      break;
    default:
      return;
  }
  engine::GameObject* made = engine::Instantiate(std::string(TEMPLATE_FOLDER) + name);
  if (!made) return;
  // The calls go through the base class, so an InterstitialVideoAd runs its own overrides.
  // Connections come first because Initialize writes into the parts they find.
  if (auto* video = made->GetComponent<VideoHouseAd>()) {
    video->DefineConnections();
    video->Initialize(std::move(houseAdDTO));
    return;
  }
  InterstitialHouseAd* view = made->GetComponent<InterstitialHouseAd>();
  if (!view) return;
  view->DefineConnections();
  view->Initialize(std::move(houseAdDTO));
}

}  // namespace QuorvelAdsManager
