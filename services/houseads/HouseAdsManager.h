/*
 * Declares the component through which the game asks for advertisements. It owns the cache and the
 * show counters outright, and refers to the request and sprite managers through engine references
 * that can become empty, so these are checked before use. OnCreate has to run before
 * InitializeHouseAdsManager, and both before an ask can return an advertisement.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "core/ClassWide.h"
#include "services/houseads/AdsCaching.h"
#include "services/houseads/HouseAdsCachingSpritesManager.h"
#include "services/houseads/HouseAdsHttpManager.h"
#include "services/houseads/HouseAdsShowIdManager.h"
#include "services/houseads/LanguageHelper.h"

namespace QuorvelAdsManager {

// The entry point of the house-ads client: each ask for a placement hands out the advertisement fetched
// after the previous ask, and asks the server for the next.
class HouseAdsManager : public engine::Component {
 public:
  static constexpr const char* urlAdForPlacement = "GetAd.php";
  static constexpr const char* urlGetAllPlacements = "GetPlacementsStates.php";
  static constexpr const char* VERSION = "1.2";

  static HouseAdsManager* instance();

  void OnCreate() override;

  // Must run before the first useful ask, since it sets the address and opens the cache.
  void InitializeHouseAdsManager(int appId);
  // An empty result means that nothing is cached yet; a request is sent either way, so a later ask
  // may succeed.
  std::optional<HouseAdDTO> AskForPlacementAd(Placement placement);
  void SendWebRequestAd(int placementId);
  // Returns 0 as long as the counter manager has not been created.
  std::uint64_t GetShowIdForPlacementId(int placementId);
  void ReceiveWebResponseAd(HouseAdRequestDTO request, HouseAdResponseDTO response, std::string urlData,
                            std::optional<std::string> url2Data);
  void ReceiveWebResponseGetAllPlacements(BasicRequestDTO inputDTO, GetAllPlacementsResponse outputDTO);
  void SetPlatformType();
  void DebugLogVersion() const;
  void SendGetAllPlacements() {}
  void ShowInterstitialOnStart() {}
  void ShowInterstitialBetweenRounds() {}

  int AppId() const { return appId; }
  const std::string& Language() const { return language; }
  // The return type is written with its namespace because inside the class the plain name
  // SystemLanguage means this method.
  QuorvelAdsManager::SystemLanguage SystemLanguage() const { return systemLanguage; }
  PlatformType Platform() const { return platformType; }

 private:
  static const ClassWide<engine::Ref<HouseAdsManager>> instance_;

  // Created once per manager and passed with each advertisement request. The request manager
  // compares this pointer when it looks for duplicates, so replacing the event would make pending
  // requests look like different ones.
  std::shared_ptr<ReceiveWebResponseEvent> receiveWebResponseEvent =
      std::make_shared<ReceiveWebResponseEvent>();
  std::shared_ptr<HouseAdsHttpManager::PlacementsEvent> receiveWebResponseGetAllPlacementsResponseEvent =
      std::make_shared<HouseAdsHttpManager::PlacementsEvent>();
  // Empty until initialization, because the cache is built for one application and language that
  // are not known earlier.
  std::optional<AdsCaching> adsCaching;
  int appId = 0;
  std::string language;
  QuorvelAdsManager::SystemLanguage systemLanguage = QuorvelAdsManager::SystemLanguage::English;
  std::string http;
  PlatformType platformType{};
  engine::Ref<HouseAdsHttpManager> houseAdsHttpManager;
  std::unique_ptr<HouseAdsShowIdManager> houseAdsShowIdManager;
  engine::Ref<HouseAdsCachingSpritesManager> houseAdsCachingSpritesManager;
};

}  // namespace QuorvelAdsManager
