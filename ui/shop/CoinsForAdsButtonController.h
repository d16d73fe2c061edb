#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

// Coins for an interstitial, with a prize that grows with every advertisement watched.
class CoinsForAdsButtonController : public engine::Component {
 public:
  static constexpr float CHECK_DELAY = 2.5f;

  engine::Ref<engine::Button> button;
  engine::Ref<engine::Text> CoinsAmount;
  std::vector<int> adsPrizes;

  void OnFirstFrame() override;

  void OnButtonPressed();
  int GetCurrentPrize() const;
  void RefreshButton();
  void GrantCoins();

 private:
  engine::Routine PollAvailability();
};
