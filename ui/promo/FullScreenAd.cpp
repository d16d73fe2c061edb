/*
 * Carries a full-screen promotion from its record to its removal. SetAdJson requests three
 * pictures, whose answers come back through OnMessageReceived in whatever order they finish. The
 * panel appears once all three are held and the active scene is the wanted one, so both an
 * arriving picture and a scene change test for that. Clicks count from the end of the appear
 * animation until the panel starts to leave, and the end of the disappear animation destroys the
 * object.
 */
#include "ui/promo/FullScreenAd.h"

#include <algorithm>

#include "core/EngineExtensions.h"
#include "engine/platform/Device.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiScreen.h"
#include "engine/ui/UiSprite.h"
#include "services/promo/LittleHttpNetworkRequester.h"
#include "services/promo/WatchedAdsSerializer.h"
#include "ui/promo/AdsAnimationsController.h"

namespace NetworkAds {

using LittleRequester::LittleResponse;

void FullScreenAd::OnCreate() {
  // The pictures may arrive in a different scene from the one that shows them, so the panel has to
  // outlive scene changes.
  GetScene().DontDestroyOnLoad(&Object());
  // Goes first, because the next two steps use the references it finds.
  DefineConnections();
  InitializeCanvasState();
  InitializePressButtonsActions();
}

void FullScreenAd::LateTick() {
  // Our buttons only tint when pressed, so the close button's pressed picture is swapped in here.
  engine::Button* button = closeButton.Get();
  engine::Image* image = closeButtonImage.Get();
  // Until both button pictures have arrived the close button keeps the picture it has.
  if (!button || !image || !PressedButtonSprite || !ReleasedButtonSprite) return;
  const std::shared_ptr<engine::UiSprite>& wanted =
      button->IsPressed() ? PressedButtonSprite : ReleasedButtonSprite;
  if (image->sprite != wanted) image->sprite = wanted;
}

void FullScreenAd::DefineConnections() {
  mainAdCanvas = engine::Ref<engine::Canvas>(GetComponent<engine::Canvas>());
  // The children are found by name, at whatever depth they sit. A missing one leaves its
  // references empty, and the methods that use them check for that.
  engine::GameObject* center = TransformDeepChildExtension::FindDeepChild(&Object(), centerImageName);
  engine::GameObject* close = TransformDeepChildExtension::FindDeepChild(&Object(), closeButtonName);
  centerImageObject = engine::ObjectRef(center);
  closeButtonObject = engine::ObjectRef(close);
  if (close) {
    closeButton = engine::Ref<engine::Button>(close->GetComponent<engine::Button>());
    closeButtonImage = engine::Ref<engine::Image>(close->GetComponent<engine::Image>());
  }
  if (center) {
    centerImage = engine::Ref<engine::Image>(center->GetComponent<engine::Image>());
    centerImageButton = engine::Ref<engine::Button>(center->GetComponent<engine::Button>());
  }
  animationsController = engine::Ref<AdsAnimationsController>(GetComponent<AdsAnimationsController>());
  // The connection is kept in a member so that it can be dropped before the object is destroyed.
  sceneLoaded_ = engine::SceneManager::ActiveSceneChanged().Connect(
      this, [this](const std::string& scene) { OnSceneLoaded(scene); });
}

void FullScreenAd::InitializeCanvasState() {
  if (engine::Canvas* canvas = mainAdCanvas.Get()) {
    canvas->sortingOrder = canvasOrder;
    // Stays off until PlayApearAnimation enables it, so nothing is drawn while the pictures load.
    canvas->SetEnabled(false);
  }
}

void FullScreenAd::InitializePressButtonsActions() {
  if (engine::Button* button = closeButton.Get())
    button->onClick.Connect(this, [this] { OnCloseButtonClicked(); });
  if (engine::Button* button = centerImageButton.Get())
    button->onClick.Connect(this, [this] { OnAdClicked(); });
}

void FullScreenAd::SetAdJson(AdJson adJson) {
  jsonForAd = std::move(adJson);
  DownloadAdImages();
}

void FullScreenAd::DownloadAdImages() {
  DownloadCenterImage();
  DownloadPressedButtonImage();
  DownloadReleasedButtonImage();
}

void FullScreenAd::DownloadCenterImage() {
  Download(jsonForAd.AdImagePath);
}

void FullScreenAd::DownloadPressedButtonImage() {
  Download(jsonForAd.ButtonPressed);
}

void FullScreenAd::DownloadReleasedButtonImage() {
  Download(jsonForAd.ButtonReleased);
}

void FullScreenAd::Download(const std::string& address) {
  if (auto* requester = LittleRequester::LittleHttpNetworkRequester::Instance())
    requester->DownloadSprite({address, {}, engine::Ref<LittleRequester::ILittleReceiver>(this)});
}

void FullScreenAd::OnMessageReceived(LittleResponse response) {
  // All three requests name this object as receiver, so the address is what tells the answers
  // apart. An answer that matches none of them is dropped.
  if (response.address == jsonForAd.AdImagePath)
    OnCenterSpriteReceived(response);
  else if (response.address == jsonForAd.ButtonReleased)
    OnReleaseButtonSpriteReceived(response);
  else if (response.address == jsonForAd.ButtonPressed)
    OnPressedButtonSpriteReceived(response);
}

void FullScreenAd::OnCenterSpriteReceived(const LittleResponse& response) {
  if (IsSpriteResponseValid(response)) {
    CenterImageSprite = response.sprite;
    if (engine::Image* image = centerImage.Get()) {
      image->sprite = CenterImageSprite;
      image->SetNativeSize();
    }
  }
  // All three picture handlers end with this test, so whichever picture arrives last shows the
  // panel. A failed download leaves its sprite empty, which keeps the test false.
  if (CanAdBeShow()) ShowCurrentAd();
}

void FullScreenAd::OnReleaseButtonSpriteReceived(const LittleResponse& response) {
  if (IsSpriteResponseValid(response)) {
    ReleasedButtonSprite = response.sprite;
    if (engine::Image* image = closeButtonImage.Get()) {
      image->sprite = ReleasedButtonSprite;
      image->SetNativeSize();
    }
  }
  if (CanAdBeShow()) ShowCurrentAd();
}

void FullScreenAd::OnPressedButtonSpriteReceived(const LittleResponse& response) {
  if (IsSpriteResponseValid(response)) {
    PressedButtonSprite = response.sprite;
    // The pressed picture is just stored here; LateTick puts it on the button while the button is
    // held down.
    if (engine::Image* image = closeButtonImage.Get()) image->SetNativeSize();
  }
  if (CanAdBeShow()) ShowCurrentAd();
}

bool FullScreenAd::IsSpriteResponseValid(const LittleResponse& response) {
  return response.result && response.sprite;
}

bool FullScreenAd::AreAllSpritesDownloaded() const {
  return CenterImageSprite && PressedButtonSprite && ReleasedButtonSprite;
}

bool FullScreenAd::CanAdBeShow() const {
  return engine::SceneManager::ActiveSceneName() == sceneNameToApear && AreAllSpritesDownloaded();
}

bool FullScreenAd::IsRoomToShowButSpritesNotLoaded() const {
  return engine::SceneManager::ActiveSceneName() == sceneNameToApear && !AreAllSpritesDownloaded();
}

void FullScreenAd::OnSceneLoaded(const std::string&) {
  // In the wanted scene the panel either shows at once or gets a limited time for its missing
  // pictures. In other scenes nothing happens and the panel goes on waiting.
  if (CanAdBeShow())
    ShowCurrentAd();
  else if (IsRoomToShowButSpritesNotLoaded())
    StartRoutine(WaitingToDestroyAd());
}

engine::Routine FullScreenAd::WaitingToDestroyAd() {
  co_await engine::WaitSeconds(maxTimeToDestroyAd);
  // Checked again after the wait, since the last picture may have arrived meanwhile and shown the
  // panel.
  if (!isActive && !AreAllSpritesDownloaded()) {
    sceneLoaded_ = {};
    GetScene().Destroy(&Object());
  }
}

void FullScreenAd::ShowCurrentAd() {
  // The picture is sized before the animation starts, as the animation's first trigger also turns
  // the canvas on.
  SetEndAdScale();
  if (AdsAnimationsController* animations = animationsController.Get())
    animations->PlayApearAnimation([this] { ApearingAnimationEnd(); });
}

void FullScreenAd::SetEndAdScale() {
  engine::GameObject* center = centerImageObject.Get();
  if (!center || !CenterImageSprite) return;
  const float w = static_cast<float>(CenterImageSprite->Width());
  const float h = static_cast<float>(CenterImageSprite->Height());
  const float screenW = static_cast<float>(engine::UiScreen::Width());
  const float screenH = static_cast<float>(engine::UiScreen::Height());
  // The smaller ratio makes the whole picture fit. For a 1000 by 1500 picture on a 1080 by 1920
  // screen the ratios are 1.08 and 1.28, so the scale is 1.08 * 0.9 = 0.972, which leaves a
  // margin.
  const float scale = std::min(screenW / w, screenH / h) * endScaleModifier;
  center->GetTransform().SetLocalScale({scale, scale, 1.0f});
}

void FullScreenAd::ApearingAnimationEnd() {
  // From here on clicks count; those made while the panel was still appearing were ignored.
  isActive = true;
}

void FullScreenAd::OnCloseButtonClicked() {
  if (isActive) DisapearPanel();
}

void FullScreenAd::OnAdClicked() {
  if (!isActive) return;
  // Only a click on the picture marks the promotion as seen. Closing the panel does not, so the
  // same promotion can be shown again on a later run.
  SaveCurrentAdAsWatched();
  engine::Device::OpenUrl(jsonForAd.AdUrl);
  DisapearPanel();
}

void FullScreenAd::SaveCurrentAdAsWatched() {
  if (auto* serializer = GetScene().FindObjectOfType<WatchedAdsSerializer>())
    serializer->AddSeenAd(jsonForAd.AdName);
}

void FullScreenAd::DisapearPanel() {
  if (AdsAnimationsController* animations = animationsController.Get())
    animations->PlayDisapearAnimation([this] { DisapearingAnimationEnd(); });
  // Makes further clicks do nothing while the panel animates out, so the link cannot open twice.
  isActive = false;
}

void FullScreenAd::DisapearingAnimationEnd() {
  sceneLoaded_ = {};
  GetScene().Destroy(&Object());
}

void FullScreenAd::CheckForAdFinalization() {
  if (CanAdBeShow()) ShowCurrentAd();
}

}  // namespace NetworkAds
