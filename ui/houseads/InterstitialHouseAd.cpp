/*
 * Runs a picture ad from its record to its removal. DefineConnections finds the parts, then
 * Initialize copies the record, asks the sprite cache for the shared frame images and starts a
 * routine that loads the ad's own picture. Once that picture is in place the view is reported, the
 * clock starts and the animator brings the panel in. A click opens the link and restarts the
 * clock, and a close or a return after a click leads through HidePanel to DestroyAd. Cache
 * callbacks and the animator's end action hold handles, not bare pointers, since they can outlive
 * the view.
 */
#include "ui/houseads/InterstitialHouseAd.h"

#include "engine/platform/DataFolder.h"
#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSprite.h"
#include "services/houseads/HouseAdsAnalytics.h"
#include "services/houseads/HouseAdsCachingSpritesManager.h"
#include "ui/houseads/AdViewSupport.h"
#include "ui/houseads/InterstitialAppearAnimator.h"
#include "ui/houseads/TransformDeepChildExtension.h"

namespace QuorvelAdsManager {

namespace {

// A missing sprite leaves the image as the template made it. The native size is taken after the
// assignment because it depends on the sprite just set.
void TakeSprite(engine::Image* image, std::shared_ptr<engine::UiSprite> sprite) {
  if (!image || !sprite) return;
  image->sprite = std::move(sprite);
  image->SetNativeSize();
}

}  // namespace

// Must run before Initialize, whose image requests and picture routine use these handles. Without
// a sprite manager the frame images are simply not requested.
void InterstitialHouseAd::DefineConnections() {
  adImage = PartOf<engine::Image>(Object(), "AdImage");
  headerImage = PartOf<engine::Image>(Object(), "Header");
  closeButtonImage = PartOf<engine::Image>(Object(), "CloseButtonImage");
  adButton = engine::ObjectRef(TransformDeepChildExtension::FindDeepChild(&Object(), "AdButtonImage"));
  adButtonTextComponent = PartOf<engine::Text>(Object(), "AdButtonText");
  houseAdsCachingSpritesManager =
      engine::Ref<HouseAdsCachingSpritesManager>(HouseAdsCachingSpritesManager::instance());
}

// The fields are copied, not moved, because the whole record still goes to CreateSprite, which
// needs its path. The order matters: the type must be set before RequestStaticImages chooses by
// it, and the animator must exist before the routine looks for it.
void InterstitialHouseAd::Initialize(HouseAdDTO ad) {
  adURL = ad.adURL;
  adType = ad.adType;
  adButtonColor = ad.adButtonColor;
  adButtonText = ad.adButtonText;
  adName = ad.adName;
  placementId = ad.placementId;
  RequestStaticImages();
  appearAnimator =
      engine::Ref<InterstitialAppearAnimator>(Object().AddComponent<InterstitialAppearAnimator>());
  StartRoutine(CreateSprite(std::move(ad)));
}

void InterstitialHouseAd::RequestStaticImages() {
  using Type = FileNameCachedSprite;
  HouseAdsCachingSpritesManager* sprites = houseAdsCachingSpritesManager.Get();
  if (!sprites || (adType != AdType::InterstitialPortrait && adType != AdType::InterstitialLandscape)) return;
  const bool portrait = adType == AdType::InterstitialPortrait;
  // The view may be gone by the time an image has been read from disk.
  const engine::Ref<InterstitialHouseAd> self(this);
  // Turns a member function into a callback that checks the view first. For the header it yields a
  // function that calls OnHeaderReadFromCache on a live view and drops the sprite otherwise.
  auto deliver = [self](void (InterstitialHouseAd::*take)(std::shared_ptr<engine::UiSprite>)) {
    return [self, take](std::shared_ptr<engine::UiSprite> sprite) {
      if (InterstitialHouseAd* view = self.Get()) (view->*take)(std::move(sprite));
    };
  };
  sprites->GetCachedSprite(
      portrait ? Type::interstitial_portrait_image_header : Type::interstitial_landscape_image_header,
      deliver(&InterstitialHouseAd::OnHeaderReadFromCache));
  sprites->GetCachedSprite(portrait ? Type::interstitial_portrait_image_close_button
                                    : Type::interstitial_landscape_image_close_button,
                           deliver(&InterstitialHouseAd::OnCloseButtonReadFromCache));
  sprites->GetCachedSprite(
      portrait ? Type::interstitial_portrait_image_ad_button : Type::interstitial_landscape_image_ad_button,
      deliver(&InterstitialHouseAd::OnAdButtonReadFromCache));
}

void InterstitialHouseAd::OnHeaderReadFromCache(std::shared_ptr<engine::UiSprite> sprite) {
  TakeSprite(headerImage.Get(), std::move(sprite));
}

void InterstitialHouseAd::OnCloseButtonReadFromCache(std::shared_ptr<engine::UiSprite> sprite) {
  TakeSprite(closeButtonImage.Get(), std::move(sprite));
}

void InterstitialHouseAd::OnAdButtonReadFromCache(std::shared_ptr<engine::UiSprite> sprite) {
  engine::GameObject* button = adButton.Get();
  engine::Image* image = button ? button->GetComponent<engine::Image>() : nullptr;
  TakeSprite(image, std::move(sprite));
  // The tint and the label are applied even when the sprite is null, so a button keeping its
  // template picture still gets the ad's colour and text.
  if (image) {
    // The appearance owns the button's opacity.
    image->color = {adButtonColor.r, adButtonColor.g, adButtonColor.b, image->color.a};
  }
  if (engine::Text* text = adButtonTextComponent.Get()) text->SetText(adButtonText);
}

// The record is taken by value so that the coroutine keeps its own copy after Initialize has
// returned.
engine::Routine InterstitialHouseAd::CreateSprite(HouseAdDTO ad) {
  const std::string file = AdViewSupport::PictureFile(ad.path);
  const std::optional<std::string> bytes = engine::DataFolder::ReadFile(file);
  // Reading and decoding fall in different frames, which spreads the cost of a large picture.
  co_await engine::NextFrame{};
  std::shared_ptr<engine::UiSprite> picture = AdViewSupport::DecodePicture(bytes, file);
  if (!picture) {
    // Nothing to show and nothing seen: the view goes without a word to the analytics.
    engine::Log::Warning("house ads: the advertisement's picture could not be read");
    DestroyAd();
    co_return;
  }
  TakeSprite(adImage.Get(), std::move(picture));
  // Sent only now that the picture is in place, so a view stands for an ad that could be shown.
  // The clock for clicks and closes starts here too.
  HouseAdsAnalytics::SendEvent(placementId, adName, HouseAdsAnalyticsEvent::View, 1.0f);
  analyticsStartTime = AdViewSupport::Now();
  if (InterstitialAppearAnimator* animator = appearAnimator.Get()) {
    animator->AppearCanvas();
    // Needs the picture set above, since the scale is worked out from the sprite's height.
    animator->finalCanvasScale = CalculateScale();
    const engine::Ref<InterstitialHouseAd> self(this);
    animator->onDisappearCompleteAction = [self] {
      if (InterstitialHouseAd* view = self.Get()) view->DestroyAd();
    };
  }
}

// Shrinks a picture that is taller than the panel and never enlarges one: a panel of 800 and a
// picture of 1000 give 0.8, while a panel of 1200 gives 1. Only heights are compared. A missing
// part or a picture without height also gives 1, which avoids a division by zero.
float InterstitialHouseAd::CalculateScale() const {
  auto* panel = GetComponent<engine::RectTransform>();
  engine::Image* image = adImage.Get();
  if (!panel || !image || !image->sprite) return 1.0f;
  const float imageHeight = static_cast<float>(image->sprite->Height());
  const float panelHeight = panel->Size().y;
  if (imageHeight <= 0.0f || panelHeight >= imageHeight) return 1.0f;
  return panelHeight / imageHeight;
}

void InterstitialHouseAd::OnPointerDown() {
  press.Down();
}

// Reaches OnAdButtonClicked only when the press is still held; a pointer that left the button has
// already let it go.
void InterstitialHouseAd::OnPointerUp() {
  press.Up();
}

void InterstitialHouseAd::OnPointerExit() {
  press.Exit();
}

void InterstitialHouseAd::OnAdButtonClicked() {
  // An ad without a link ignores the click entirely: nothing is reported and the panel stays.
  if (adURL.empty() || leaving) return;
  AdViewSupport::OpenLink(placementId, adName, adURL, analyticsStartTime);
  adHasBeenClicked = true;
  // From here the clock measures the time away. Shown at 10, clicked at 25 and back at 60, the
  // view reports 35 on its return.
  analyticsStartTime = AdViewSupport::Now();
}

void InterstitialHouseAd::OnCloseButtonClicked() {
  if (leaving) return;
  AdViewSupport::ReportClose(placementId, adName, analyticsStartTime);
  HidePanel();
}

// Losing focus, or regaining it without a click before, does nothing. The first return after a
// click reports the time away and hides the panel without a separate close report.
void InterstitialHouseAd::OnFocusChange(bool hasFocus) {
  if (!hasFocus || !adHasBeenClicked || leaving) return;
  HouseAdsAnalytics::SendEvent(placementId, adName, HouseAdsAnalyticsEvent::TimeOutsideAppAfterClick,
                               AdViewSupport::Now() - analyticsStartTime);
  HidePanel();
}

void InterstitialHouseAd::SetAdButtonScale(float scale) {
  if (engine::GameObject* button = adButton.Get())
    button->GetTransform().SetLocalScale({scale, scale, scale});
}

void InterstitialHouseAd::DestroyAd() {
  GetScene().Destroy(&Object());
}

void InterstitialHouseAd::HidePanel() {
  // Set before the animation starts, because the view still receives clicks and focus changes
  // while it fades.
  leaving = true;
  if (InterstitialAppearAnimator* animator = appearAnimator.Get()) {
    animator->DisappearPanel();
    // A close before the picture was read still ends in the view's removal.
    if (!animator->onDisappearCompleteAction) {
      const engine::Ref<InterstitialHouseAd> self(this);
      animator->onDisappearCompleteAction = [self] {
        if (InterstitialHouseAd* view = self.Get()) view->DestroyAd();
      };
    }
    return;
  }
  // Without an animator there is no end of a tween to wait for, so the view goes at once.
  DestroyAd();
}

}  // namespace QuorvelAdsManager
