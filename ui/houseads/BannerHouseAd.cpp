/*
 * Loads a downloaded advertisement's picture into a banner and reports its view and clicks.
 * DefineConnections finds the child objects and must run before the picture is ready; Initialize
 * then copies what a click needs and starts CreateSprite. Pointer events go to `press`, which
 * calls back into SetBannerScale and OnClickAction.
 */
#include "ui/houseads/BannerHouseAd.h"

#include <algorithm>
#include <optional>

#include "engine/platform/DataFolder.h"
#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSprite.h"
#include "services/houseads/HouseAdsAnalytics.h"
#include "ui/houseads/AdViewSupport.h"
#include "ui/houseads/TransformDeepChildExtension.h"

namespace QuorvelAdsManager {

namespace {

// The picture keeps its proportions inside the element's rectangle.
void FitPreservingAspect(engine::Image& image) {
  auto* rect = image.GetComponent<engine::RectTransform>();
  // The size check also keeps the divisions below from dividing by zero.
  if (!rect || !image.sprite || image.sprite->Width() <= 0 || image.sprite->Height() <= 0) return;
  const engine::Vec2 box = rect->Size();
  const float w = static_cast<float>(image.sprite->Width());
  const float h = static_cast<float>(image.sprite->Height());
  // The smaller ratio makes both sides fit: a 600 x 100 picture in a 300 x 100 box gets min(0.5,
  // 1) = 0.5 and becomes 300 x 50.
  const float scale = std::min(box.x / w, box.y / h);
  if (scale > 0.0f) rect->SetSize({w * scale, h * scale});
}

}  // namespace

void BannerHouseAd::DefineConnections() {
  engine::GameObject* bannerObject = TransformDeepChildExtension::FindDeepChild(&Object(), "BannerImage");
  banner = engine::ObjectRef(bannerObject);
  adImage = engine::Ref<engine::Image>(bannerObject ? bannerObject->GetComponent<engine::Image>() : nullptr);
  // Emptied so that no placeholder picture shows while the real one loads.
  if (engine::Image* image = adImage.Get()) image->sprite = nullptr;
  frameImage = PartOf<engine::Image>(Object(), "Frame");
}

void BannerHouseAd::Initialize(HouseAdDTO ad) {
  adType = ad.adType;
  adURL = ad.adURL;
  placementId = ad.placementId;
  adName = ad.adName;
  // Moved last, since the fields above are still copied from `ad`.
  StartRoutine(CreateSprite(std::move(ad)));
}

engine::Routine BannerHouseAd::CreateSprite(HouseAdDTO ad) {
  const std::string file = AdViewSupport::PictureFile(ad.path);
  const std::optional<std::string> bytes = engine::DataFolder::ReadFile(file);
  // Puts the file read and the decoding in different frames, so one frame does not carry both.
  co_await engine::NextFrame{};
  std::shared_ptr<engine::UiSprite> picture = AdViewSupport::DecodePicture(bytes, file);
  // Looked up after the wait, as the image may have gone in the meantime.
  engine::Image* image = adImage.Get();
  if (!picture || !image) {
    // Nothing shown is nothing seen.
    engine::Log::Warning("house ads: the banner's picture could not be read");
    co_return;
  }
  image->sprite = std::move(picture);
  FitPreservingAspect(*image);
  // Time to click is measured from the moment the picture appears, not from Initialize.
  analyticsStartTime = AdViewSupport::Now();
  HouseAdsAnalytics::SendEvent(placementId, adName, HouseAdsAnalyticsEvent::View, 1.0f);
}

void BannerHouseAd::OnClickAction() {
  if (adURL.empty()) return;
  AdViewSupport::OpenLink(placementId, adName, adURL, analyticsStartTime);
}

// Picture and frame are separate objects, so both are scaled to look like one button.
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

}  // namespace QuorvelAdsManager
