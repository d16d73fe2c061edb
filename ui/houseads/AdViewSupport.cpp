/*
 * Gives the house-ad views a common clock, click and close reports, and picture loading. Callers
 * take a start time from Now and pass it back as `since`, so both must come from the same clock.
 * PictureFile gives the path to read, and DecodePicture turns the bytes into a sprite.
 */
#include "ui/houseads/AdViewSupport.h"

#include <string_view>

#include "engine/platform/Device.h"
#include "engine/platform/Time.h"
#include "engine/ui/UiSprite.h"
#include "services/houseads/AdsCaching.h"
#include "services/houseads/HouseAdsAnalytics.h"

namespace QuorvelAdsManager::AdViewSupport {

namespace {
constexpr std::string_view FILE_SCHEME = "file://";
}  // namespace

float Now() {
  return static_cast<float>(engine::Time::UnscaledNow());
}

void OpenLink(int placementId, const std::string& adName, const std::string& url, float since) {
  engine::Device::OpenUrl(url);
  HouseAdsAnalytics::SendEvent(placementId, adName, HouseAdsAnalyticsEvent::Click, 1.0f);
  // A view shown at 12.0 and clicked at 15.5 reports 3.5 seconds.
  HouseAdsAnalytics::SendEvent(placementId, adName, HouseAdsAnalyticsEvent::TimeToClick, Now() - since);
}

void ReportClose(int placementId, const std::string& adName, float since) {
  HouseAdsAnalytics::SendEvent(placementId, adName, HouseAdsAnalyticsEvent::Close, 1.0f);
  HouseAdsAnalytics::SendEvent(placementId, adName, HouseAdsAnalyticsEvent::TimeToClose, Now() - since);
}

std::string PictureFile(const std::string& adPath) {
  std::string folder = adPath;
  if (folder.rfind(FILE_SCHEME, 0) == 0) folder.erase(0, FILE_SCHEME.size());
  return folder + AdsCaching::SPRITE_FILE;
}

std::shared_ptr<engine::UiSprite> DecodePicture(const std::optional<std::string>& bytes,
                                                const std::string& file) {
  // The scheme goes back on here because `file` is a plain path.
  return bytes ? engine::UiSprite::Decode(*bytes, std::string(FILE_SCHEME) + file) : nullptr;
}

}  // namespace QuorvelAdsManager::AdViewSupport
