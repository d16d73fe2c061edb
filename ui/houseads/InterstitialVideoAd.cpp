/*
 * Adds a delayed close button to the video view. The base class sets up and starts the clip, then
 * a routine counts down on screen and unlocks the button.
 */
#include "ui/houseads/InterstitialVideoAd.h"

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/houseads/TransformDeepChildExtension.h"

namespace QuorvelAdsManager {

void InterstitialVideoAd::DefineConnections() {
  VideoHouseAd::DefineConnections();
  closeButton = PartOf<engine::Button>(Object(), "CloseButton");
  closeButtonImage = PartOf<engine::Image>(Object(), "CloseButtonImage");
  secondsLeftText = PartOf<engine::Text>(Object(), "SecondsLeftText");
  // Done while connecting, so the canvas is fitted before the clip starts in Initialize.
  ScaleCanvas();
}

void InterstitialVideoAd::Initialize(HouseAdDTO ad) {
  VideoHouseAd::Initialize(std::move(ad));
  StartRoutine(ShowCloseButton());
}

// With 5 as the start the text shows 5, 4, 3, 2, 1, one second each, and the button unlocks after
// the fifth wait. Each pass fetches the text again through its handle, as it may vanish during a
// wait.
engine::Routine InterstitialVideoAd::ShowCloseButton() {
  if (engine::Button* button = closeButton.Get()) button->interactable = false;
  int secondsLeft = static_cast<int>(timeToShowCloseButton);
  while (secondsLeft > 0) {
    if (engine::Text* text = secondsLeftText.Get()) text->SetText(std::to_string(secondsLeft));
    --secondsLeft;
    co_await engine::WaitRealtime(1.0f);
  }
  if (engine::Text* text = secondsLeftText.Get()) text->Object().SetActive(false);
  if (engine::Image* image = closeButtonImage.Get()) image->Object().SetActive(true);
  if (engine::Button* button = closeButton.Get()) button->interactable = true;
}

}  // namespace QuorvelAdsManager
