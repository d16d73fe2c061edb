#include "ui/houseads/BannerHouseAd.h"

#include <algorithm>
#include <optional>

#include "engine/platform/DataFolder.h"
#include "engine/platform/Device.h"
#include "engine/platform/Log.h"
#include "engine/platform/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSprite.h"
#include "services/houseads/AdsCaching.h"
#include "services/houseads/HouseAdsAnalytics.h"
#include "ui/houseads/TransformDeepChildExtension.h"

namespace QuorvelAdsManager {

namespace {

constexpr std::string_view FILE_SCHEME = "file://";

// The picture keeps its proportions inside the element's rectangle.
void FitPreservingAspect(engine::Image& image) {
  auto* rect = image.GetComponent<engine::RectTransform>();
  if (!rect || !image.sprite || image.sprite->Width() <= 0 || image.sprite->Height() <= 0) return;
  const engine::Vec2 box = rect->Size();
  const float w = static_cast<float>(image.sprite->Width());
  const float h = static_cast<float>(image.sprite->Height());
  const float scale = std::min(box.x / w, box.y / h);
  if (scale > 0.0f) rect->SetSize({w * scale, h * scale});
}

}  // namespace

void BannerHouseAd::DefineConnections() {
  engine::GameObject* bannerObject = TransformDeepChildExtension::FindDeepChild(&Object(), "BannerImage");
  banner = engine::ObjectRef(bannerObject);
  adImage = engine::Ref<engine::Image>(bannerObject ? bannerObject->GetComponent<engine::Image>() : nullptr);
  if (engine::Image* image = adImage.Get()) image->sprite = nullptr;
  frameImage = PartOf<engine::Image>(Object(), "Frame");
}

void BannerHouseAd::Initialize(HouseAdDTO ad) {
  adType = ad.adType;
  adURL = ad.adURL;
  placementId = ad.placementId;
  adName = ad.adName;
  StartRoutine(CreateSprite(std::move(ad)));
}

engine::Routine BannerHouseAd::CreateSprite(HouseAdDTO ad) {
  std::string folder = ad.path;
  if (folder.rfind(FILE_SCHEME, 0) == 0) folder.erase(0, FILE_SCHEME.size());
  const std::optional<std::string> bytes = engine::DataFolder::ReadFile(folder + AdsCaching::SPRITE_FILE);
  co_await engine::NextFrame{};
  std::shared_ptr<engine::UiSprite> picture =
      bytes ? engine::UiSprite::Decode(*bytes, "file://" + folder + AdsCaching::SPRITE_FILE) : nullptr;
  engine::Image* image = adImage.Get();
  if (!picture || !image) {
    // Nothing shown is nothing seen.
    engine::Log::Warning("house ads: the banner's picture could not be read");
    co_return;
  }
  image->sprite = std::move(picture);
  FitPreservingAspect(*image);
  analyticsStartTime = Now();
  HouseAdsAnalytics::SendEvent(placementId, adName, HouseAdsAnalyticsEvent::View, 1.0f);
}

void BannerHouseAd::OnClickAction() {
  if (adURL.empty()) return;
  engine::Device::OpenUrl(adURL);
  HouseAdsAnalytics::SendEvent(placementId, adName, HouseAdsAnalyticsEvent::Click, 1.0f);
  HouseAdsAnalytics::SendEvent(placementId, adName, HouseAdsAnalyticsEvent::TimeToClick,
                               Now() - analyticsStartTime);
}

void BannerHouseAd::SetBannerScale(float scale) {
  if (engine::GameObject* bannerObject = banner.Get())
    bannerObject->GetTransform().SetLocalScale({scale, scale, scale});
  if (engine::Image* frame = frameImage.Get())
    frame->Object().GetTransform().SetLocalScale({scale, scale, scale});
}

void BannerHouseAd::OnPressDown(const engine::PointerEvent&) {
  press.Down();
}

void BannerHouseAd::OnHoverEnd(const engine::PointerEvent&) {
  press.Exit();
}

void BannerHouseAd::OnPressUp(const engine::PointerEvent&) {
  press.Up();
}

float BannerHouseAd::Now() {
  return static_cast<float>(engine::Time::UnscaledNow());
}

}  // namespace QuorvelAdsManager
