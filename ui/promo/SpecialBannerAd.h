#pragma once

#include <memory>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Signal.h"
#include "services/promo/LittleRecords.h"
#include "services/promo/PromoRecords.h"

namespace engine {
class UiSprite;
}

namespace NetworkAds {

// A special promotion: its picture fills the banner slot of every screen loaded after it arrived.
class SpecialBannerAd : public engine::Component, public LittleRequester::ILittleReceiver {
 public:
  static constexpr const char* BANNER_SLOT_NAME = "UI_BannerAd";

  AdJson jsonForAd;
  std::shared_ptr<engine::UiSprite> adSprite;
  bool readyToShow = false;

  void OnCreate() override;
  void SetAdJson(AdJson adJson);
  void OnMessageReceived(LittleRequester::LittleResponse response) override;
  void OnSceneLoaded(const std::string& scene);
  void TryShowAd();

 private:
  engine::ScopedConnection sceneLoaded_;
};

}  // namespace NetworkAds
