/*
 * Declares the full-screen promotion panel, which is both a scene component and the receiver of
 * its own downloads. The record in jsonForAd supplies the picture addresses, the link and the name
 * to remember. The three sprites together with the active scene decide when it may show, and
 * isActive decides whether clicks count.
 */
#pragma once

#include <memory>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Signal.h"
#include "services/promo/LittleRecords.h"
#include "services/promo/PromoRecords.h"

namespace engine {
class Button;
class Canvas;
class Image;
class UiSprite;
}  // namespace engine

namespace NetworkAds {

class AdsAnimationsController;

// A start-of-game promotion: a full-screen picture with a close button, shown in the main menu once its
// three pictures have arrived. A click on the picture opens its link and remembers it as seen.
class FullScreenAd : public engine::Component, public LittleRequester::ILittleReceiver {
 public:
  // Copied to the canvas in OnCreate, so a later change here has no effect on its own.
  int canvasOrder = 100;
  AdJson jsonForAd;
  // Compared with the active scene's name exactly, so renaming that scene means changing this too.
  std::string sceneNameToApear = "MainMenu";
  // This name and the next must match child objects of the panel's template, or the buttons stay
  // unconnected.
  std::string closeButtonName = "FullScreenAdCloseButton";
  std::string centerImageName = "FullScreenAdImage";
  // Empty until its download succeeds; the panel does not show while one of the three is empty.
  std::shared_ptr<engine::UiSprite> CenterImageSprite;
  std::shared_ptr<engine::UiSprite> PressedButtonSprite;
  std::shared_ptr<engine::UiSprite> ReleasedButtonSprite;
  engine::Ref<engine::Canvas> mainAdCanvas;
  engine::Ref<engine::Button> closeButton;
  engine::Ref<engine::Button> centerImageButton;
  engine::Ref<engine::Image> closeButtonImage;
  engine::Ref<engine::Image> centerImage;
  engine::ObjectRef closeButtonObject;
  engine::ObjectRef centerImageObject;
  engine::Ref<AdsAnimationsController> animationsController;
  // True between the end of the appear animation and the start of the disappear one.
  bool isActive = false;
  // Share of the largest fitting size the picture takes; 0.9 leaves a tenth of the tighter
  // dimension free.
  float endScaleModifier = 0.9f;
  // Seconds allowed for missing pictures, counted from entering the wanted scene, not from the
  // start of the download.
  float maxTimeToDestroyAd = 5.0f;

  void OnCreate() override;
  void LateTick() override;

  void SetAdJson(AdJson adJson);
  void DefineConnections();
  void InitializeCanvasState();
  void InitializePressButtonsActions();
  void DownloadAdImages();
  void DownloadCenterImage();
  void DownloadPressedButtonImage();
  void DownloadReleasedButtonImage();

  void OnMessageReceived(LittleRequester::LittleResponse response) override;
  void OnCenterSpriteReceived(const LittleRequester::LittleResponse& response);
  void OnReleaseButtonSpriteReceived(const LittleRequester::LittleResponse& response);
  void OnPressedButtonSpriteReceived(const LittleRequester::LittleResponse& response);
  static bool IsSpriteResponseValid(const LittleRequester::LittleResponse& response);
  bool AreAllSpritesDownloaded() const;
  bool CanAdBeShow() const;
  bool IsRoomToShowButSpritesNotLoaded() const;

  void OnSceneLoaded(const std::string& scene);
  void ShowCurrentAd();
  void SetEndAdScale();
  void ApearingAnimationEnd();
  void OnCloseButtonClicked();
  void OnAdClicked();
  void SaveCurrentAdAsWatched();
  void DisapearPanel();
  void DisapearingAnimationEnd();
  void CheckForAdFinalization();

 private:
  engine::Routine WaitingToDestroyAd();
  void Download(const std::string& address);
  // Assigning an empty connection disconnects it, which is done before the object is destroyed.
  engine::ScopedConnection sceneLoaded_;
};

}  // namespace NetworkAds
