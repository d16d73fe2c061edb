/*
 * Connects the advertisement cache, the request manager, the show counters and the frame images.
 * OnCreate subscribes to the replies and fetches the helpers; InitializeHouseAdsManager then fixes
 * application, language, address and platform and opens the cache. AskForPlacementAd returns what
 * the cache holds and requests a replacement, whose reply arrives in ReceiveWebResponseAd and
 * updates the cache for the next ask. Replies for another application or language than the cache's
 * are dropped.
 */
#include "services/houseads/HouseAdsManager.h"

#include "engine/platform/Device.h"
#include "engine/platform/Log.h"
#include "engine/platform/RunConfig.h"
#include "services/houseads/ManagerInstance.h"

namespace QuorvelAdsManager {

const ClassWide<engine::Ref<HouseAdsManager>> HouseAdsManager::instance_;

HouseAdsManager* HouseAdsManager::instance() {
  return FindOrCreateInstance(instance_, "HouseAdsManager");
}

void HouseAdsManager::OnCreate() {
  using Receive =
      Observable::Callback<HouseAdRequestDTO, HouseAdResponseDTO, std::string, std::optional<std::string>>;
  receiveWebResponseEvent->Add(Receive::Of(this, &HouseAdsManager::ReceiveWebResponseAd));
  receiveWebResponseGetAllPlacementsResponseEvent->Add(
      Observable::Callback<BasicRequestDTO, GetAllPlacementsResponse>::Of(
          this, &HouseAdsManager::ReceiveWebResponseGetAllPlacements));
  houseAdsHttpManager = engine::Ref<HouseAdsHttpManager>(HouseAdsHttpManager::instance());
  houseAdsShowIdManager = std::make_unique<HouseAdsShowIdManager>();
  houseAdsCachingSpritesManager =
      engine::Ref<HouseAdsCachingSpritesManager>(HouseAdsCachingSpritesManager::instance());
}

// May be called again: emplace replaces the cache, and replies still under way for the previous
// application or language then fail the comparison in the receivers.
void HouseAdsManager::InitializeHouseAdsManager(int newAppId) {
  appId = newAppId;
  systemLanguage =
      LanguageHelper::GetAvailableSystemLanguage(LanguageHelper::FromLanguageTag(engine::Device::Language()));
  language = LanguageHelper::Get2LetterISOCodeFromSystemLanguage(systemLanguage);
  // Script names are appended to this value as it stands, so it has to end with its own separator.
  http = engine::RunConfig::Get("houseads.server_url");
  SetPlatformType();
  DebugLogVersion();
  // Needs appId and language, so it comes after both are set. Until this line has run, asks return
  // nothing and replies are ignored.
  adsCaching.emplace(appId, language);
  if (!houseAdsCachingSpritesManager)
    houseAdsCachingSpritesManager =
        engine::Ref<HouseAdsCachingSpritesManager>(HouseAdsCachingSpritesManager::instance());
  if (HouseAdsCachingSpritesManager* sprites = houseAdsCachingSpritesManager.Get()) {
    sprites->Init(appId, language, platformType, http);
    sprites->GetAllSpritesFromServer();
  }
}

void HouseAdsManager::SetPlatformType() {
  switch (engine::Device::PlatformKind()) {
    case engine::PlatformKind::IPhone:
      platformType = PlatformType::IOS;
      break;
    // The desktop build asks as the store build of the same screens does.
    case engine::PlatformKind::Android:
    case engine::PlatformKind::Other:
      platformType = PlatformType::Android;
      break;
    case engine::PlatformKind::Editor:
      // Gives the value 0, which is neither Android (1) nor IOS (2), so requests from the editor
      // carry a platform number of their own.
      platformType = PlatformType{};
      break;
  }
}

void HouseAdsManager::DebugLogVersion() const {
  engine::Log::Info("Initialize Quorvel House Ads appId=" + std::to_string(appId) + " language=" + language +
                    " version=" + VERSION);
}

std::optional<HouseAdDTO> HouseAdsManager::AskForPlacementAd(Placement placement) {
  const int placementId = static_cast<int>(placement);
  std::optional<HouseAdDTO> ad;
  // The cached advertisement is copied out before the new request goes off, so a reply cannot
  // change what this call returns. The first ask with an empty cache returns nothing but still
  // starts the download.
  if (adsCaching && adsCaching->IsAdCached(placementId)) ad = adsCaching->GetCachedAd(placementId);
  SendWebRequestAd(placementId);
  return ad;
}

// Also works before OnCreate has stored the request manager, by asking for the instance directly.
void HouseAdsManager::SendWebRequestAd(int placementId) {
  HouseAdsHttpManager* manager =
      houseAdsHttpManager ? houseAdsHttpManager.Get() : HouseAdsHttpManager::instance();
  if (!manager) return;
  manager->SendRequestForPlacement(http + urlAdForPlacement, appId, language, placementId,
                                   GetShowIdForPlacementId(placementId), platformType,
                                   receiveWebResponseEvent);
}

std::uint64_t HouseAdsManager::GetShowIdForPlacementId(int placementId) {
  return houseAdsShowIdManager ? houseAdsShowIdManager->GetShowIdForPlacement(appId, language, placementId)
                               : 0;
}

void HouseAdsManager::ReceiveWebResponseAd(HouseAdRequestDTO request, HouseAdResponseDTO response,
                                           std::string urlData, std::optional<std::string> url2Data) {
  // The reply carries the request it belongs to. Without this check, an advertisement in the old
  // language could land in a cache opened for the new one.
  if (!adsCaching || request.applicationId != adsCaching->GetAppId() ||
      request.language != adsCaching->GetLanguage())
    return;
  // Counted before the reply is examined, so an answer without an advertisement moves the counter
  // too. If the request went out with views 4, the next one for this placement carries 5 and no
  // longer matches the old request.
  if (houseAdsShowIdManager)
    houseAdsShowIdManager->IncreaseShowIdForPlacement(request.applicationId, request.language,
                                                      request.placement, 1);
  // An adId of -1 means there is nothing to show for this placement, so an advertisement cached
  // earlier is removed as well.
  if (response.adId == -1) {
    adsCaching->DeletePlacement(request.placement);
    return;
  }
  // Only type 8, VideoAndGame, has a second file; for other types a second download is discarded.
  const bool second = response.adType == static_cast<int>(AdType::VideoAndGame);
  adsCaching->CacheAd(request, response, urlData, second ? url2Data : std::nullopt);
}

void HouseAdsManager::ReceiveWebResponseGetAllPlacements(BasicRequestDTO inputDTO,
                                                         GetAllPlacementsResponse outputDTO) {
  if (!adsCaching || inputDTO.applicationId != adsCaching->GetAppId() ||
      inputDTO.language != adsCaching->GetLanguage())
    return;
  // An active placement is requested afresh whether or not it is cached; an inactive one loses its
  // cached advertisement.
  for (const PlacementInfo& info : outputDTO.placements) {
    if (info.state) {
      SendWebRequestAd(info.placement);
    } else {
      adsCaching->DeletePlacement(info.placement);
    }
  }
}

}  // namespace QuorvelAdsManager
