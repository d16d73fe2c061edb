/*
 * Declares static reporting calls that need no instance, taking plain values and text so that
 * callers never handle the JSON events built from them.
 */
#pragma once

#include <string>
#include <string_view>

// The product-analytics front: named events with their parameters; level and stage events are flushed.
class YandexAnalyticsController {
 public:
  // The settings key that RateUs sets to 1. Changing its text would make players who have already
  // answered count as new.
  static constexpr const char* RATE_US_SHOWN_KEY = "RateUsShown";

  static void AdsAvailable(std::string_view adType, std::string_view placement, std::string_view result);
  static void AdsStarted(std::string_view adType, std::string_view placement, std::string_view result);
  static void AdsWatched(std::string_view adType, std::string_view placement, std::string_view result);
  // The shared body of the three calls above, which differ in event name and logging.
  static void AdEvent(std::string_view eventName, std::string_view adType, std::string_view placement,
                      std::string_view result);
  static void PaymentSucceed(std::string_view appID, std::string_view currencyCode, double price,
                             std::string_view type);
  // levelCount fills both level_number and level_count; levelNumber shows only in level_name.
  static void LevelStart(int levelNumber, int levelCount, std::string_view levelType,
                         std::string_view gameMode);
  static void LevelFinish(int levelNumber, std::string_view result, int time, std::string_view skinName,
                          int progress, int levelCount, std::string_view levelType,
                          std::string_view gameMode);
  // The stage arguments come last here, though their fields come first in the event.
  static void StageStart(int levelNumber, int levelCount, std::string_view levelType,
                         std::string_view gameMode, int stageNumber, int stageCount);
  static void StageFinish(int levelNumber, std::string_view result, int time, int progress, int levelCount,
                          std::string_view levelType, std::string_view gameMode, int stageNumber,
                          int stageCount, int continueNumber);
  static void SkinUnlock(std::string_view skinName, std::string_view unlockType);
  // rated: the player chose to rate (5), or declined (1).
  static void RateUs(bool rated);
  // Asks the device on each call and stores nothing; AdEvent uses it for the connection field.
  static bool NetworkReachable();
};
