/*
 * Declares a banner whose press handling is delegated to a PressToClick member. The
 * advertisement's details are kept as fields because clicks arrive long after Initialize has
 * handed its record on.
 */
#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Routine.h"
#include "engine/ui/PointerEvent.h"
#include "services/houseads/HouseAdsRecords.h"
#include "ui/houseads/PressToClick.h"

namespace engine {
class Image;
}

namespace QuorvelAdsManager {

// A banner advertisement inside a screen: it stays with its screen, and every press-and-release on it
// opens the link.
class BannerHouseAd : public engine::Component, public engine::IPointerTarget {
 public:
  static constexpr float PRESSED_SCALE = 0.94f;

  engine::ObjectRef banner;
  // Null when no "BannerImage" child with an Image was found; the banner then shows nothing and
  // reports no view.
  engine::Ref<engine::Image> adImage;
  engine::Ref<engine::Image> frameImage;
  AdType adType{};
  std::string adURL;
  int placementId = 0;
  std::string adName;
  // Set when the picture is shown, on the unscaled clock.
  float analyticsStartTime = 0.0f;

  void DefineConnections();
  void Initialize(HouseAdDTO houseAdDTO);
  void OnClickAction();
  void SetBannerScale(float scale);

  void OnHoverEnd(const engine::PointerEvent& event) override;
  void OnPressDown(const engine::PointerEvent& event) override;
  void OnPressUp(const engine::PointerEvent& event) override;

 private:
  engine::Routine CreateSprite(HouseAdDTO houseAdDTO);

  // Both callbacks capture `this`, so a copied component's `press` would still act on the
  // original.
  PressToClick press{PRESSED_SCALE, [this](float scale) { SetBannerScale(scale); },
                     [this] { OnClickAction(); }};
};

}  // namespace QuorvelAdsManager
