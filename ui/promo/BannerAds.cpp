/*
 * Fills a banner slot with a downloaded picture and opens its link on a click. SetSprite also
 * turns on the visible flag, and until then OnButtonPressed ignores clicks.
 */
#include "ui/promo/BannerAds.h"

#include "engine/platform/Device.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSprite.h"

namespace NetworkAds {

void BannerAds::OnCreate() {
  if (auto* button = GetComponent<engine::Button>())
    button->onClick.Connect(this, [this] { OnButtonPressed(); });
}

void BannerAds::OnButtonPressed() {
  if (visible) engine::Device::OpenUrl(AdAddress);
}

void BannerAds::SetSprite(std::shared_ptr<engine::UiSprite> sprite) {
  if (auto* image = GetComponent<engine::Image>()) {
    image->sprite = std::move(sprite);
    image->color = engine::Color::White();
  }
  visible = true;
  // Keeps the width and replaces the height: a slot 1080 wide becomes 1080 by 460.
  if (auto* rect = GetComponent<engine::RectTransform>()) rect->SetSize({rect->Size().x, BANNER_HEIGHT});
}

void BannerAds::SetUrl(const std::string& url) {
  AdAddress = url;
}

}  // namespace NetworkAds
