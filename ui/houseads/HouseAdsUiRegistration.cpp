/*
 * Tells the engine's registry which house-ad components exist, and under which strings their
 * operations and fields can be reached. A template's events reach methods through these strings,
 * so the strings form a contract with the templates, separate from the C++ names. Registration
 * creates no component; it only hands over types and member pointers.
 */
#include "ui/houseads/HouseAdsUiRegistration.h"

#include "engine/data/ComponentRegistry.h"
#include "ui/houseads/BannerHouseAd.h"
#include "ui/houseads/GetHomeAdsTranslatedText.h"
#include "ui/houseads/GetVideoFromUrlAndPlay.h"
#include "ui/houseads/HouseAdsBannerPlacement.h"
#include "ui/houseads/InterstitialAppearAnimator.h"
#include "ui/houseads/InterstitialHouseAd.h"
#include "ui/houseads/InterstitialVideoAd.h"
#include "ui/houseads/PointerNoticeEvents.h"
#include "ui/houseads/RenderTextureGUI.h"
#include "ui/houseads/WebView.h"
#include "ui/houseads/WebViewVideo.h"
#include "ui/houseads/WindowedVideoAd.h"

void RegisterHouseAdsUiComponents(engine::ComponentRegistry& registry) {
  using namespace QuorvelAdsManager;
  // Renaming a method makes the compiler point at the member pointer here but not at the string
  // beside it. Changing the string breaks the templates that bind to it.
  registry.Register<InterstitialHouseAd>("InterstitialHouseAd")
      .Operation("OnPointerDown", &InterstitialHouseAd::OnPointerDown)
      .Operation("OnPointerUp", &InterstitialHouseAd::OnPointerUp)
      .Operation("OnPointerExit", &InterstitialHouseAd::OnPointerExit)
      .Operation("OnCloseButtonClicked", &InterstitialHouseAd::OnCloseButtonClicked)
      .Operation("OnAdButtonClicked", &InterstitialHouseAd::OnAdButtonClicked)
      .Operation("SetAdButtonScale", &InterstitialHouseAd::SetAdButtonScale)
      .Operation("DestroyAd", &InterstitialHouseAd::DestroyAd)
      .Operation("HidePanel", &InterstitialHouseAd::HidePanel);
  registry.Register<InterstitialAppearAnimator>("InterstitialAppearAnimator")
      .Operation("AppearCanvas", &InterstitialAppearAnimator::AppearCanvas)
      .Operation("AppearButton", &InterstitialAppearAnimator::AppearButton)
      .Operation("DisappearPanel", &InterstitialAppearAnimator::DisappearPanel);
  // The slot's placement is a field because it differs per slot; one that is not set stays at
  // Placement::NON.
  registry.Register<HouseAdsBannerPlacement>("HouseAdsBannerPlacement")
      .Field("placement", &HouseAdsBannerPlacement::placement);
  registry.Register<BannerHouseAd>("BannerHouseAd")
      .Operation("OnClickAction", &BannerHouseAd::OnClickAction)
      .Operation("SetBannerScale", &BannerHouseAd::SetBannerScale);
  // Both handlers are inherited from VideoHouseAd, which has no entry of its own here; its derived
  // views are what gets registered.
  registry.Register<InterstitialVideoAd>("InterstitialVideoAd")
      .Operation("OnAdButtonClicked", &InterstitialVideoAd::OnAdButtonClicked)
      .Operation("OnCloseButtonClicked", &InterstitialVideoAd::OnCloseButtonClicked);
  registry.Register<WindowedVideoAd>("WindowedVideoAd")
      .Operation("OnAdButtonClicked", &WindowedVideoAd::OnAdButtonClicked)
      .Operation("OnCloseButtonClicked", &WindowedVideoAd::OnCloseButtonClicked);
  // No field is needed, since the texture is created in OnCreate from the element's own size.
  registry.Register<RenderTextureGUI>("RenderTextureGUI");
  registry.Register<WebView>("WebView").Field("Url", &WebView::Url);
  registry.Register<WebViewVideo>("WebViewVideo").Field("Url", &WebViewVideo::Url);
  registry.Register<GetVideoFromUrlAndPlay>("GetVideoFromUrlAndPlay");
  // These three events match the OnPointerDown, OnPointerUp and OnPointerExit operations of
  // InterstitialHouseAd, so a template can forward a button's pointer notices to the view without
  // the button knowing its type.
  registry.Register<PointerNoticeEvents>("PointerNoticeEvents")
      .Field("onPointerDown", &PointerNoticeEvents::onPointerDown)
      .Field("onPointerUp", &PointerNoticeEvents::onPointerUp)
      .Field("onPointerExit", &PointerNoticeEvents::onPointerExit);
  registry.Register<GetHomeAdsTranslatedText>("GetHomeAdsTranslatedText")
      .Field("sectionName", &GetHomeAdsTranslatedText::sectionName);
}
