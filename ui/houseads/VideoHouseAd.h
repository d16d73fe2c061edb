#pragma once

#include <memory>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "services/houseads/HouseAdsRecords.h"

namespace engine {
class Image;
class RenderTexture;
class Text;
}  // namespace engine

namespace QuorvelAdsManager {

// What the full-screen and the windowed video advertisements share: the cached clip played into the
// view's texture, the call-to-action button, and their analytics.
class VideoHouseAd : public engine::Component {
 public:
  int placementId = 0;
  std::string adURL;
  AdType adType{};
  std::string adName;
  std::string path;
  bool adHasBeenClicked = false;
  float analyticsStartTime = 0.0f;
  std::shared_ptr<engine::RenderTexture> renderTexture;
  engine::Ref<engine::Image> adButtonImage;
  engine::Ref<engine::Text> adButtonText;

  virtual void DefineConnections();
  void ScaleCanvas();
  virtual void Initialize(HouseAdDTO houseAdDTO);
  void PlayVideo();
  void OnAdButtonClicked();
  void OnCloseButtonClicked();
  void OnFocusChange(bool hasFocus) override;

 protected:
  void DestroyAd();
};

}  // namespace QuorvelAdsManager
