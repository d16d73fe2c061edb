/*
 * Plays an ad's downloaded clip into a texture shown by its template, and reports what the player
 * does with it. DefineConnections finds the texture and the button parts, Initialize copies the
 * record and starts the clip, and either button ends in DestroyAd. One clock value, started in
 * PlayVideo, feeds the click and close reports.
 */
#include "ui/houseads/VideoHouseAd.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiScreen.h"
#include "services/houseads/AdsCaching.h"
#include "services/houseads/HouseAdsAnalytics.h"
#include "services/houseads/VideoPlayer.h"
#include "ui/houseads/AdViewSupport.h"
#include "ui/houseads/RenderTextureGUI.h"
#include "ui/houseads/TransformDeepChildExtension.h"

namespace QuorvelAdsManager {

namespace {

// Searches depth first: the root itself, then each child's whole subtree before the next child.
// Returns null when no object has the component.
template <class T>
T* FirstInTree(engine::GameObject& root) {
  if (T* here = root.GetComponent<T>()) return here;
  for (engine::GameObject* child : root.Children())
    if (T* found = FirstInTree<T>(*child)) return found;
  return nullptr;
}

}  // namespace

void VideoHouseAd::DefineConnections() {
  RenderTextureGUI* surface = FirstInTree<RenderTextureGUI>(Object());
  // The texture is made in the component's OnCreate, so that must have run already; before it,
  // this pointer would be null.
  renderTexture = surface ? surface->GetRenderTexture() : nullptr;
  adButtonImage = PartOf<engine::Image>(Object(), "AdButtonImage");
  adButtonText = PartOf<engine::Text>(Object(), "AdButtonText");
}

// Picks the side the canvas is matched to by comparing width-to-height ratios. Against a 1080 by
// 1920 reference (0.5625), a 1080 by 2400 screen (0.45) gives 0 and a 1536 by 2048 screen (0.75)
// gives 1. The checks keep both divisions away from zero.
void VideoHouseAd::ScaleCanvas() {
  auto* scaler = GetComponent<engine::CanvasScaler>();
  if (!scaler || scaler->referenceResolution.y <= 0.0f || engine::UiScreen::Height() <= 0) return;
  const float screen =
      static_cast<float>(engine::UiScreen::Width()) / static_cast<float>(engine::UiScreen::Height());
  const float reference = scaler->referenceResolution.x / scaler->referenceResolution.y;
  scaler->matchWidthOrHeight = screen < reference ? 0.0f : 1.0f;
}

void VideoHouseAd::Initialize(HouseAdDTO ad) {
  placementId = ad.placementId;
  adURL = ad.adURL;
  adType = ad.adType;
  adName = ad.adName;
  path = ad.path;
  if (engine::Image* image = adButtonImage.Get()) image->color = ad.adButtonColor;
  if (engine::Text* text = adButtonText.Get()) text->SetText(ad.adButtonText);
  PlayVideo();
}

void VideoHouseAd::PlayVideo() {
  const std::string address = path + AdsCaching::VIDEO_FILE;
  VideoPlayer* player = FirstInTree<VideoPlayer>(Object());
  if (player) {
    // The target is set before the address, so the player already has its texture when it receives
    // the clip.
    player->SetTargetTexture(renderTexture);
    player->SetUrl(address);
  }
  // A clip that will not play was never seen; its buttons still work.
  if (player && player->IsPlaying())
    HouseAdsAnalytics::SendEvent(placementId, adName, HouseAdsAnalyticsEvent::View, 1.0f);
  // Started even when the clip does not play, because the buttons report against it.
  analyticsStartTime = AdViewSupport::Now();
}

void VideoHouseAd::OnAdButtonClicked() {
  if (!adURL.empty()) {
    AdViewSupport::OpenLink(placementId, adName, adURL, analyticsStartTime);
    adHasBeenClicked = true;
    analyticsStartTime = AdViewSupport::Now();
  }
  // The view closes on this button even when the ad has no link to open.
  DestroyAd();
}

void VideoHouseAd::OnCloseButtonClicked() {
  AdViewSupport::ReportClose(placementId, adName, analyticsStartTime);
  DestroyAd();
}

void VideoHouseAd::OnFocusChange(bool hasFocus) {
  if (hasFocus && adHasBeenClicked)
    HouseAdsAnalytics::SendEvent(placementId, adName, HouseAdsAnalyticsEvent::TimeOutsideAppAfterClick,
                                 AdViewSupport::Now() - analyticsStartTime);
}

void VideoHouseAd::DestroyAd() {
  GetScene().Destroy(&Object());
}

}  // namespace QuorvelAdsManager
