/*
 * Declares the component that owns the list of outstanding advertisement requests and the counter
 * that numbers them. Callers pass in the event on which they want the answer, so the manager
 * itself does not interpret replies.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/ClassWide.h"
#include "services/houseads/GenericDownloader.h"
#include "services/houseads/HouseAdRequest.h"

namespace QuorvelAdsManager {

// The outstanding GetAd requests: one request object per (address, application, language, placement,
// show counter).
class HouseAdsHttpManager : public engine::Component {
 public:
  using PlacementsEvent = DownloadAllPlacements::ReceiveGenericDownloaderEvent;

  static HouseAdsHttpManager* instance();

  void OnCreate() override;

  void SendRequestForPlacement(const std::string& http, int appId, const std::string& language,
                               int placementId, std::uint64_t showId, PlatformType platform,
                               const std::shared_ptr<ReceiveWebResponseEvent>& receiveWebResponseEvent);
  // The returned pointer is not owned by the caller; null means that no live request matches.
  HouseAdRequest* IsRequestExists(
      const std::string& http, int appId, const std::string& language, int placementId, std::uint64_t showId,
      PlatformType platform, const std::shared_ptr<ReceiveWebResponseEvent>& receiveWebResponseEvent) const;
  void DeleteRequestForPlacement(std::uint64_t requestId);
  void SendGetAllPlacements(const std::string& http, int applicationId, const std::string& language,
                            PlatformType platform, const std::shared_ptr<PlacementsEvent>& receiveJsonEvent);

  // Leaves out entries whose object is gone or being destroyed, so the result can be shorter than
  // adRequests.
  std::vector<HouseAdRequest*> LiveRequests() const;

 private:
  static const ClassWide<engine::Ref<HouseAdsHttpManager>> instance_;

  // Shared by both kinds of request, so the numbers found in adRequests can have gaps.
  std::uint64_t requestId = 0;
  std::vector<engine::Ref<HouseAdRequest>> adRequests;
  // One event for all advertisement requests; the number it carries tells which one to drop.
  std::shared_ptr<DeleteRequestEvent> deleteAdRequestEvent = std::make_shared<DeleteRequestEvent>();
  engine::Ref<HttpRequester> httpRequester;
};

}  // namespace QuorvelAdsManager
