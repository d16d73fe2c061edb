/*
 * Turns one player action on an advertisement into a JSON body and posts it in the background.
 */
#include "services/houseads/HouseAdsAnalytics.h"

#include "engine/platform/RunConfig.h"
#include "services/houseads/HouseAdsManager.h"
#include "services/houseads/HttpRequester.h"

namespace QuorvelAdsManager {

void HouseAdsAnalytics::SendEvent(int placementId, const std::string& adName,
                                  HouseAdsAnalyticsEvent actionEvent, float value) {
  HouseAdsManager* manager = HouseAdsManager::instance();
  HttpRequester* requester = HttpRequester::instance();
  // App id and language come from the manager, so without it the event is dropped.
  if (!manager || !requester) return;
  const std::string body =
      AnalyticsJson(manager->AppId(), manager->Language(), placementId, adName, actionEvent, value);
  // Runs on the requester, because this static method has no component to own a routine.
  requester->StartRoutine(requester->SendPostJsonRequestEnumerator(
      {}, engine::RunConfig::Get("houseads.analytics_url"), body, TIMEOUT_SECONDS));
}

}  // namespace QuorvelAdsManager
