#pragma once

#include "engine/scene/Component.h"

// The achievements panel's body reaches from under its header to the foot of the screen: below a notch
// the header moves down with the menu's top bar, so the body's top edge follows it and its foot stays.
class AchievementPanelNotchAdjustment : public engine::Component {
 public:
  static constexpr float NOTCH_SHIFT = 90.0f;

  void OnCreate() override;
};
