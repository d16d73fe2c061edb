#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Routine.h"
#include "services/ads/IWatchAdButton.h"

// Gems for a rewarded advertisement. Any reward granted while it exists pays it, whichever offer asked
// for the advertisement.
class WatchV4VCAdButton : public engine::Component {
 public:
  static constexpr float V4VC_CHECK_DELAY = 0.5f;

  engine::Ref<IWatchAdButton> watchAdButton;

  void OnCreate() override;
  void OnFirstFrame() override;
  void OnDeactivate() override;

  void ShowV4VCAd();
  void UpdatePanelView(bool rewardedAdLoaded);

 private:
  void OnRewardEarned();
  engine::Routine PollAvailability();
};
