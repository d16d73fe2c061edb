/*
 * Decides what follows the end or restart of a level by weighing counters in the player record
 * against thresholds in Globals. The Can methods only decide, the Request methods decide and then
 * act, and the Show methods act, though ShowRestartAd also counts the restart and asks
 * CanRestartAdBeShow. A missing record or settings holder makes the rate prompt and restart
 * decisions refuse.
 */
#include "services/ads/GameEndPermissions.h"

#include <limits>

#include "core/save/Globals.h"
#include "core/save/UserPreferences.h"
#include "engine/data/Template.h"
#include "engine/platform/Log.h"
#include "services/ads/AdsController.h"

namespace {

// Points into the UserPreferences singleton, not at a copy, so changes reach the stored record;
// null when there are no preferences.
PlayerData* Record() {
  UserPreferences* preferences = UserPreferences::Instance();
  return preferences ? &preferences->playerData : nullptr;
}

void Save() {
  if (UserPreferences* preferences = UserPreferences::Instance()) preferences->Save();
}

// Stops at the largest int, since going past it would be signed overflow.
void AddOne(int& counter) {
  if (counter < std::numeric_limits<int>::max()) ++counter;
}

bool AdsBoughtOff() {
  const PlayerData* record = Record();
  return record && record->adsDisabled_IAP;
}

// A frequency of 0 or less in the settings would divide by zero: that decision then never passes.
bool IsMultipleOf(long long value, int frequency, const char* setting) {
  if (frequency <= 0) {
    engine::Log::Error(std::string("GameEndPermissions: ") + setting + " must be positive");
    return false;
  }
  return value % frequency == 0;
}

}  // namespace

void GameEndPermissions::IncreaseLevelsCounter() {
  PlayerData* record = Record();
  if (!record) return;
  AddOne(record->levelsCounter);
  Save();
}

void GameEndPermissions::IncreaseCompletedGames() {
  PlayerData* record = Record();
  if (!record) return;
  AddOne(record->completedGamesNumber);
  Save();
}

bool GameEndPermissions::CanAdBeShow(bool /*won*/) {
  return Globals::AdsAllowed() && !AdsBoughtOff();
}

bool GameEndPermissions::RequestAd(bool won) {
  if (!CanAdBeShow(won)) return false;
  AdsController* front = AdsController::Instance();
  // Checked before ShowAd, so a true result is not returned when no interstitial is loaded and no
  // closed notice would follow.
  if (!front || !front->InterstitialAdLoaded()) return false;
  ShowAd();
  return true;
}

void GameEndPermissions::ShowAd() {
  if (AdsBoughtOff()) return;
  if (PlayerData* record = Record()) AddOne(record->displayedInterstitialAdsNumber);
  if (AdsController* front = AdsController::Instance()) front->ShowInterstitialAd();
}

bool GameEndPermissions::CanRateAppBeShow() {
  const PlayerData* record = Record();
  Globals* globals = Globals::Instance();
  if (!record || !globals) return false;
  if (record->gameRated) return false;
  // Equal to the limit still passes: the prompt can open one time more than the limit.
  if (record->rateAppsShowed > globals->RateAppsLimit) return false;
  // With a first appearance after 3 levels and a frequency of 5, the prompt passes at 3, 8 and 13
  // completed levels. The subtraction is done in long long so that it cannot overflow.
  const long long sinceFirst =
      static_cast<long long>(record->levelsCompleted) - globals->rateAppPanelFirstAppearAfterLevel;
  // Needed because a negative multiple also leaves remainder 0: -5 % 5 would pass.
  if (sinceFirst < 0) return false;
  return IsMultipleOf(sinceFirst, globals->rateAppPanelShowFrequency, "rateAppPanelShowFrequency");
}

bool GameEndPermissions::RequestRateAppPanel() {
  if (!CanRateAppBeShow()) return false;
  ShowRateAppPanel();
  return true;
}

void GameEndPermissions::ShowRateAppPanel() {
  if (!engine::Instantiate(RATE_APP_TEMPLATE))
    engine::Log::Error(std::string("GameEndPermissions: no template ") + RATE_APP_TEMPLATE);
}

bool GameEndPermissions::CanRestartAdBeShow() {
  const PlayerData* record = Record();
  Globals* globals = Globals::Instance();
  if (!record || !globals || record->adsDisabled_IAP) return false;
  if (record->completedGamesNumber < globals->showAdsFirstAppearAfterLevel) return false;
  return IsMultipleOf(record->gameRestarts, globals->restartAdsFrequency, "restartAdsFrequency");
}

void GameEndPermissions::ShowRestartAd() {
  PlayerData* record = Record();
  if (!record) return;
  // A restart counts as a completed game as well. Both counters rise before the decision, so the
  // present restart is included: with a frequency of 3 and the game threshold met, the third
  // restart passes.
  AddOne(record->completedGamesNumber);
  AddOne(record->gameRestarts);
  Save();
  if (CanRestartAdBeShow()) ShowAd();
}
