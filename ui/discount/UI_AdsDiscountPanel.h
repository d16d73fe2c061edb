#pragma once

#include "core/boot/IBackAction.h"
#include "engine/data/AssetRef.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Routine.h"
#include "services/ads/AdsDictountTimes.h"

class CanvasPanelAnimation;
class CountdownTimer;

// A timed offer: each showing takes the next duration of the designer list and counts in the player
// record; once the list is used up, or advertising is bought off, the panel goes without showing.
class UI_AdsDiscountPanel : public engine::Component, public IBackAction {
 public:
  static constexpr float HIDE_DELAY = 0.1f;

  engine::Ref<CanvasPanelAnimation> panelAnimation;
  engine::AssetRef<AdsDictountTimes> discountTimes;
  engine::Ref<CountdownTimer> timer;

  void OnCreate() override;
  void OnFirstFrame() override;
  // The back key, the close button and the end of the countdown.
  void OnBackAction() override;

 private:
  bool ShouldShow() const;
  int TakeNextDuration();
  engine::Routine Hide();
};
