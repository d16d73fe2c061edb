#pragma once

// When a level ends: whether an interstitial is shown and whether the rate prompt opens. No state of
// its own: the counters live in the player record and the thresholds in the settings holder.
class GameEndPermissions {
 public:
  static constexpr const char* RATE_APP_TEMPLATE = "Prefabs/UI/UI_RateApp";

  static void IncreaseLevelsCounter();
  static void IncreaseCompletedGames();

  // False while advertising is bought off or switched off, so no caller waits on an ad that cannot come.
  static bool CanAdBeShow(bool won);
  // True when an interstitial was asked for; the caller then waits for the front's closed notice.
  static bool RequestAd(bool won);
  static void ShowAd();

  static bool CanRateAppBeShow();
  static bool RequestRateAppPanel();
  static void ShowRateAppPanel();

  static bool CanRestartAdBeShow();
  static void ShowRestartAd();

  static bool ShowDiscountPanel() { return false; }
};
