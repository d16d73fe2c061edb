#pragma once

#include <memory>
#include <string>

#include "engine/scene/Component.h"

namespace engine {
class UiSprite;
}

namespace NetworkAds {

// The banner slot "UI_BannerAd" of a screen: shows a special promotion and opens its link on a click.
class BannerAds : public engine::Component {
 public:
  static constexpr float BANNER_HEIGHT = 460.0f;

  std::string AdAddress;
  bool visible = false;

  void OnCreate() override;
  void OnButtonPressed();
  void SetSprite(std::shared_ptr<engine::UiSprite> sprite);
  void SetUrl(const std::string& url);
};

}  // namespace NetworkAds
