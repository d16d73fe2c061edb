/*
 * Drives the level's banner through AdsController, holding no banner state of its own. Activation
 * subscribes to the game events that hide or show the banner, the first frame starts the delayed
 * show, and deactivation undoes the subscriptions. Leaving the level takes two steps:
 * OnSceneChange sets hideOnDisable, and OnDeactivate acts on it.
 */
#include "services/ads/GameRoomBannerAds.h"

#include "core/GameActions.h"
#include "core/boot/LoadingCanvasController.h"
#include "core/save/UserPreferences.h"
#include "services/ads/AdsController.h"

namespace {

using Hide = Observable::Callback<>;

}  // namespace

bool GameRoomBannerAds::AdsBoughtOff() {
  const UserPreferences* preferences = UserPreferences::Instance();
  return preferences && preferences->playerData.adsDisabled_IAP;
}

// Each Add here needs its Remove in OnDeactivate, which builds the callbacks anew from the same
// object and method.
void GameRoomBannerAds::OnActivate() {
  const auto hide = Hide::Of(this, &GameRoomBannerAds::HideBannerPlacement);
  GameActions::RateAppPanelCreated.Add(hide);
  GameActions::OnWorldBegin.Add(hide);
  GameActions::NoAdsIAPObtained.Add(hide);
  GameActions::OnSkinsButtonInGameRoomPressed.Add(hide);
  GameActions::OnSkinsMenuClosed.Add(Hide::Of(this, &GameRoomBannerAds::ShowBannerPlacement));
  LoadingCanvasController::OnSceneChange.Add(
      Observable::Callback<const std::string&>::Of(this, &GameRoomBannerAds::OnSceneChange));
}

void GameRoomBannerAds::OnDeactivate() {
  // Deactivation without a change to another scene leaves the banner as it is.
  if (hideOnDisable) HideBannerPlacement();
  const auto hide = Hide::Of(this, &GameRoomBannerAds::HideBannerPlacement);
  GameActions::RateAppPanelCreated.Remove(hide);
  GameActions::OnWorldBegin.Remove(hide);
  GameActions::NoAdsIAPObtained.Remove(hide);
  GameActions::OnSkinsButtonInGameRoomPressed.Remove(hide);
  GameActions::OnSkinsMenuClosed.Remove(Hide::Of(this, &GameRoomBannerAds::ShowBannerPlacement));
  LoadingCanvasController::OnSceneChange.Remove(
      Observable::Callback<const std::string&>::Of(this, &GameRoomBannerAds::OnSceneChange));
}

void GameRoomBannerAds::OnFirstFrame() {
  StartRoutine(ShowLater());
}

engine::Routine GameRoomBannerAds::ShowLater() {
  if (AdsBoughtOff()) co_return;
  co_await engine::WaitSeconds(SHOW_DELAY);
  // Looked up after the wait, so no pointer to the front is held across the suspension.
  if (AdsController* ads = AdsController::Instance()) ads->ShowBannerAd();
}

void GameRoomBannerAds::ShowBannerPlacement() {
  if (AdsBoughtOff()) return;
  if (AdsController* ads = AdsController::Instance()) ads->ShowBannerAd();
}

// Has no check for bought-off advertising, so the hide still goes through when NoAdsIAPObtained
// calls it.
void GameRoomBannerAds::HideBannerPlacement() {
  if (AdsController* ads = AdsController::Instance()) ads->DissmisBannerAd();
}

void GameRoomBannerAds::OnSceneChange(const std::string& scene) {
  // Loading the level scene again leaves the flag as it was.
  if (scene != GameRoomScene) hideOnDisable = true;
}
