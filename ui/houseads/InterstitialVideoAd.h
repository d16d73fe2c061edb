#pragma once

#include "engine/scene/Routine.h"
#include "ui/houseads/VideoHouseAd.h"

namespace engine {
class Button;
}

namespace QuorvelAdsManager {

// A full-screen video the player may close only after a five-second count.
class InterstitialVideoAd : public VideoHouseAd {
 public:
  static constexpr float timeToShowCloseButton = 5.0f;

  engine::Ref<engine::Button> closeButton;
  engine::Ref<engine::Image> closeButtonImage;
  engine::Ref<engine::Text> secondsLeftText;

  void DefineConnections() override;
  void Initialize(HouseAdDTO houseAdDTO) override;

 private:
  engine::Routine ShowCloseButton();
};

}  // namespace QuorvelAdsManager
