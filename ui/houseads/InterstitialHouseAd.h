#pragma once

#include <memory>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Math.h"
#include "services/houseads/HouseAdsRecords.h"
#include "ui/houseads/PressToClick.h"

namespace engine {
class Image;
class Text;
class UiSprite;
}  // namespace engine

namespace QuorvelAdsManager {

class HouseAdsCachingSpritesManager;
class InterstitialAppearAnimator;

// A full-screen picture advertisement framed by the shared header, close button and call-to-action
// button: it opens the advertisement's link and reports views, clicks and closes.
class InterstitialHouseAd : public engine::Component {
 public:
  static constexpr float PRESSED_SCALE = 0.88f;

  int placementId = 0;
  std::string adURL;
  AdType adType{};
  engine::Color adButtonColor{};
  std::string adButtonText;
  std::string adName;
  engine::Ref<engine::Image> adImage;
  engine::Ref<engine::Image> headerImage;
  engine::Ref<engine::Image> closeButtonImage;
  engine::ObjectRef adButton;
  engine::Ref<engine::Text> adButtonTextComponent;
  bool adHasBeenClicked = false;
  float analyticsStartTime = 0.0f;
  engine::Ref<HouseAdsCachingSpritesManager> houseAdsCachingSpritesManager;
  engine::Ref<InterstitialAppearAnimator> appearAnimator;

  void DefineConnections();
  void Initialize(HouseAdDTO houseAdDTO);

  void OnHeaderReadFromCache(std::shared_ptr<engine::UiSprite> sprite);
  void OnCloseButtonReadFromCache(std::shared_ptr<engine::UiSprite> sprite);
  void OnAdButtonReadFromCache(std::shared_ptr<engine::UiSprite> sprite);

  void OnPointerDown();
  void OnPointerUp();
  void OnPointerExit();
  void OnCloseButtonClicked();
  void OnAdButtonClicked();
  void SetAdButtonScale(float scale);
  float CalculateScale() const;
  void DestroyAd();
  void HidePanel();

  void OnFocusChange(bool hasFocus) override;

 private:
  engine::Routine CreateSprite(HouseAdDTO ad);
  void RequestStaticImages();

  PressToClick press{PRESSED_SCALE, [this](float scale) { SetAdButtonScale(scale); },
                     [this] { OnAdButtonClicked(); }};
  // One way out only: a second close, or a return after the close began, reports nothing more.
  bool leaving = false;
};

}  // namespace QuorvelAdsManager
