/*
 * Runs a button that pays coins and asks for an interstitial. A routine switches the button on and
 * off by whether an advertisement is loaded and the internet is reachable, while a press pays the
 * current prize, advances the saved counter and shows the next prize. The counter lives in the
 * player's preferences, so the place in the prize list is kept with them.
 */
#include "ui/shop/CoinsForAdsButtonController.h"

#include <algorithm>
#include <climits>
#include <string>

#include "core/save/PlayerCurrency.h"
#include "core/save/UserPreferences.h"
#include "engine/platform/Device.h"
#include "engine/platform/Log.h"
#include "services/ads/AdsController.h"

void CoinsForAdsButtonController::OnFirstFrame() {
  button = GetComponent<engine::Button>();
  RefreshButton();
  StartRoutine(PollAvailability());
}

// The prize is paid at once, whether or not the interstitial shows.
void CoinsForAdsButtonController::OnButtonPressed() {
  // Blocks further presses until the next poll decides again, at most CHECK_DELAY later.
  if (engine::Button* own = button.Get()) own->interactable = false;
  if (AdsController* ads = AdsController::Instance()) ads->ShowInterstitialAd();
  GrantCoins();
}

// The last prize repeats once the list is used up.
int CoinsForAdsButtonController::GetCurrentPrize() const {
  // Without this check the last index would be -1 and the clamp below would get its bounds the
  // wrong way round.
  if (adsPrizes.empty()) {
    engine::Log::Error("The coins-for-advertisement button has no prizes");
    return 0;
  }
  const UserPreferences* preferences = UserPreferences::Instance();
  const int watched = preferences ? preferences->playerData.coinsAdsWatched : 0;
  const int last = static_cast<int>(adsPrizes.size()) - 1;
  // With prizes 10, 20 and 50, a count of 0 gives 10, 1 gives 20, and 2 or more gives 50.
  return adsPrizes[static_cast<std::size_t>(std::clamp(watched, 0, last))];
}

void CoinsForAdsButtonController::RefreshButton() {
  if (engine::Text* amount = CoinsAmount.Get()) amount->text = "+" + std::to_string(GetCurrentPrize());
}

void CoinsForAdsButtonController::GrantCoins() {
  // Pay before counting: the prize depends on the counter, and raising it first would pay the next
  // prize instead of the one on the button.
  PlayerCurrency::AddMoney(GetCurrentPrize());
  if (UserPreferences* preferences = UserPreferences::Instance()) {
    int& watched = preferences->playerData.coinsAdsWatched;
    // Stops at the largest int, since going past it is undefined behaviour.
    if (watched < INT_MAX) ++watched;
    preferences->Save();
  }
  RefreshButton();
}

engine::Routine CoinsForAdsButtonController::PollAvailability() {
  // The loop has no end of its own, and the button is looked up on each pass because it may be
  // gone after a wait.
  while (true) {
    const AdsController* ads = AdsController::Instance();
    if (engine::Button* own = button.Get())
      own->interactable = ads && ads->InterstitialAdLoaded() && engine::Device::IsInternetReachable();
    co_await engine::WaitSeconds(CHECK_DELAY);
  }
}
