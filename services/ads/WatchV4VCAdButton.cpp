/*
 * Offers a rewarded advertisement and pays gems once one has been watched. A routine keeps the
 * view's visibility in step with availability, and a press asks AdsController for the
 * advertisement. Payment comes separately, through the OnRewardedAdWatched event, so ShowV4VCAd
 * itself adds nothing.
 */
#include "services/ads/WatchV4VCAdButton.h"

#include "core/save/Globals.h"
#include "core/save/PlayerCurrency.h"
#include "core/save/UserPreferences.h"
#include "services/ads/AdsController.h"

namespace {

// A missing controller counts as nothing loaded. A true result therefore also means that
// Instance() is not null, which ShowV4VCAd relies on.
bool RewardedAdLoaded() {
  const AdsController* ads = AdsController::Instance();
  return ads && ads->RewardedAdLoaded();
}

}  // namespace

void WatchV4VCAdButton::OnCreate() {
  AdsController::OnRewardedAdWatched.Add(
      Observable::Callback<>::Of(this, &WatchV4VCAdButton::OnRewardEarned));
}

void WatchV4VCAdButton::OnFirstFrame() {
  if (IWatchAdButton* view = watchAdButton.Get())
    view->OnButtonPressed().Register(Observable::Callback<>::Of(this, &WatchV4VCAdButton::ShowV4VCAd));
  StartRoutine(PollAvailability());
}

// A later activation subscribes nothing again: from then on rewards no longer pay this button.
void WatchV4VCAdButton::OnDeactivate() {
  AdsController::OnRewardedAdWatched.Remove(
      Observable::Callback<>::Of(this, &WatchV4VCAdButton::OnRewardEarned));
  if (IWatchAdButton* view = watchAdButton.Get())
    view->OnButtonPressed().Unregister(Observable::Callback<>::Of(this, &WatchV4VCAdButton::ShowV4VCAd));
}

void WatchV4VCAdButton::ShowV4VCAd() {
  // Asked again at the press, since the polled answer can be half a second old; if the
  // advertisement has gone, the view is told at once.
  if (RewardedAdLoaded()) {
    AdsController::Instance()->ShowRewardedAd("");
  } else if (IWatchAdButton* view = watchAdButton.Get()) {
    view->UpdateVisible(false);
  }
}

void WatchV4VCAdButton::UpdatePanelView(bool rewardedAdLoaded) {
  if (IWatchAdButton* view = watchAdButton.Get()) view->UpdateVisible(rewardedAdLoaded);
}

// Saved at once: a paid reward must survive the game being closed before the next save.
void WatchV4VCAdButton::OnRewardEarned() {
  const Globals* globals = Globals::Instance();
  // Without Globals the reward falls back to 1 gem.
  PlayerCurrency::AddGems(globals ? globals->gemsForRewardAd : 1);
  if (UserPreferences* preferences = UserPreferences::Instance()) preferences->Save();
}

engine::Routine WatchV4VCAdButton::PollAvailability() {
  while (true) {
    UpdatePanelView(RewardedAdLoaded());
    co_await engine::WaitSeconds(V4VC_CHECK_DELAY);
  }
}
