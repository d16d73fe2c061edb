/*
 * Sends the requests for advertisements and keeps at most one live request for the same question.
 * SendRequestForPlacement first looks for a matching request and only resets its wait time if
 * there is one; otherwise it creates an object with a request component, sends it and remembers
 * it. The delete event handed to the request brings its number back to DeleteRequestForPlacement,
 * which drops the entry. Requests for all placements draw on the same counter but are not
 * remembered, so they are neither matched nor removed here.
 */
#include "services/houseads/HouseAdsHttpManager.h"

#include "services/houseads/ManagerInstance.h"

namespace QuorvelAdsManager {

const ClassWide<engine::Ref<HouseAdsHttpManager>> HouseAdsHttpManager::instance_;

HouseAdsHttpManager* HouseAdsHttpManager::instance() {
  return FindOrCreateInstance(instance_, "HouseAdsHttpManager");
}

void HouseAdsHttpManager::OnCreate() {
  // Subscribed before a request can be sent, so that a finished request finds a listener that
  // removes its entry.
  deleteAdRequestEvent->Add(
      Observable::Callback<std::uint64_t>::Of(this, &HouseAdsHttpManager::DeleteRequestForPlacement));
  httpRequester = engine::Ref<HttpRequester>(HttpRequester::instance());
}

// The platform is accepted but not compared. The receive event is compared by pointer, so the same
// question asked for another listener gets a request of its own instead of leaving that listener
// without an answer.
HouseAdRequest* HouseAdsHttpManager::IsRequestExists(
    const std::string& http, int appId, const std::string& language, int placementId, std::uint64_t showId,
    PlatformType /*platform*/,
    const std::shared_ptr<ReceiveWebResponseEvent>& receiveWebResponseEvent) const {
  for (const auto& entry : adRequests) {
    HouseAdRequest* request = entry.Get();
    // An entry may outlive its object, or the object may already be on its way out. Matching such
    // a request would suppress a new one that is still needed.
    if (!request || request->IsDestroying()) continue;
    const HouseAdRequestDTO& dto = request->GetHouseAdRequestDTO();
    if (request->GetHttp() == http && dto.applicationId == appId && dto.language == language &&
        dto.placement == placementId && dto.views == showId &&
        request->GetReceiveWebResponseEvent() == receiveWebResponseEvent)
      return request;
  }
  return nullptr;
}

void HouseAdsHttpManager::SendRequestForPlacement(
    const std::string& http, int appId, const std::string& language, int placementId, std::uint64_t showId,
    PlatformType platform, const std::shared_ptr<ReceiveWebResponseEvent>& receiveWebResponseEvent) {
  if (HouseAdRequest* existing =
          IsRequestExists(http, appId, language, placementId, showId, platform, receiveWebResponseEvent)) {
    // The show counter is part of the match. Repeated asks before the counter moves on end up here
    // and do not pile up requests.
    existing->ResetWaitTime();
    return;
  }
  HouseAdRequestDTO dto;
  dto.applicationId = appId;
  dto.language = language;
  dto.platform = platform;
  dto.placement = placementId;
  dto.views = showId;
  engine::GameObject* object =
      GetScene().CreateObject("HouseAdsRequest_" + std::to_string(requestId), &Object());
  auto* request = object->AddComponent<HouseAdRequest>();
  // The number passed here is the one DeleteRequestForPlacement later searches for, so the counter
  // may only be advanced after this call.
  request->SetRequestDataAndSend(http, requestId, receiveWebResponseEvent, dto, deleteAdRequestEvent);
  adRequests.emplace_back(request);
  ++requestId;
}

void HouseAdsHttpManager::DeleteRequestForPlacement(std::uint64_t id) {
  // Runs from the back, so that an erase shifts only entries already visited. With three entries,
  // erasing index 2 leaves 1 and 0 in place. Dead entries met before the match are cleared as
  // well; those in front of it stay until a later call.
  for (std::size_t i = adRequests.size(); i-- > 0;) {
    HouseAdRequest* request = adRequests[i].Get();
    if (!request) {
      adRequests.erase(adRequests.begin() + static_cast<std::ptrdiff_t>(i));
      continue;
    }
    if (request->GetRequestId() == id) {
      adRequests.erase(adRequests.begin() + static_cast<std::ptrdiff_t>(i));
      return;
    }
  }
}

// Does not look for an existing request, so each call sends a new one.
void HouseAdsHttpManager::SendGetAllPlacements(const std::string& http, int applicationId,
                                               const std::string& language, PlatformType platform,
                                               const std::shared_ptr<PlacementsEvent>& receiveJsonEvent) {
  engine::GameObject* object =
      GetScene().CreateObject("HouseAdsRequest_GetAllPlacements_" + std::to_string(requestId), &Object());
  auto* request = object->AddComponent<DownloadAllPlacements>();
  BasicRequestDTO input;
  input.applicationId = applicationId;
  input.language = language;
  input.platform = platform;
  // No delete event is passed, since nothing was added to adRequests that would have to be
  // removed.
  request->SetRequestDataAndSend(http, requestId, input, receiveJsonEvent, nullptr, nullptr);
  ++requestId;
}

std::vector<HouseAdRequest*> HouseAdsHttpManager::LiveRequests() const {
  std::vector<HouseAdRequest*> live;
  for (const auto& entry : adRequests)
    if (HouseAdRequest* request = entry.Get(); request && !request->IsDestroying()) live.push_back(request);
  return live;
}

}  // namespace QuorvelAdsManager
