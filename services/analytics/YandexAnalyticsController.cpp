/*
 * Builds the parameters of named product-analytics events and passes them to
 * ProductAnalyticsService. Level and stage events share the helpers below and go out through
 * ReportAndFlush, while advertisement, payment, skin and rating events are reported without a
 * flush. RateUs is the only method that keeps something between calls: a flag in the key-value
 * settings.
 */
#include "services/analytics/YandexAnalyticsController.h"

#include <nlohmann/json.hpp>

#include "engine/platform/Device.h"
#include "engine/platform/KeyValueSettings.h"
#include "engine/platform/Log.h"
#include "services/analytics/AnalyticsServices.h"

namespace {

using engine::OrderedJson;

// Adds the fields that level and stage events have in common, after the caller's own. levelNumber
// reaches the event only inside the name: levelNumber 12 with levelCount 3 gives "Level_12" and
// level_count 3, and the caller sets level_number to 3 as well. level_diff is the same for every
// level.
void AddLevelTail(OrderedJson& p, int levelNumber, int levelCount, std::string_view levelType,
                  std::string_view gameMode) {
  p["level_name"] = "Level_" + std::to_string(levelNumber);
  p["level_count"] = levelCount;
  p["level_diff"] = "normal";
  p["level_type"] = levelType;
  p["game_mode"] = gameMode;
}

// Called on a still empty object, so these fields come first. Stage 2 of 5 gives stage_number 2,
// stage_name "stage_2" and stage_count 5.
void AddStageHead(OrderedJson& p, int stageNumber, int stageCount) {
  p["stage_number"] = stageNumber;
  p["stage_name"] = "stage_" + std::to_string(stageNumber);
  p["stage_count"] = stageCount;
}

// The report comes first so that the flush covers this event too. The parameters are moved on, so
// callers must not use their object afterwards.
void ReportAndFlush(std::string_view eventName, OrderedJson parameters) {
  ProductAnalyticsService::ReportEvent(eventName, std::move(parameters));
  ProductAnalyticsService::SendEventsBuffer();
}

}  // namespace

// Differs from the two methods after it in also logging the placement; the event itself has the
// same fields.
void YandexAnalyticsController::AdsAvailable(std::string_view adType, std::string_view placement,
                                             std::string_view result) {
  engine::Log::Info("Placement: " + std::string(placement));
  engine::Log::Info("[ADS] video_ads_available");
  AdEvent("video_ads_available", adType, placement, result);
}

void YandexAnalyticsController::AdsStarted(std::string_view adType, std::string_view placement,
                                           std::string_view result) {
  engine::Log::Info("[ADS] video_ads_started");
  AdEvent("video_ads_started", adType, placement, result);
}

void YandexAnalyticsController::AdsWatched(std::string_view adType, std::string_view placement,
                                           std::string_view result) {
  engine::Log::Info("[ADS] video_ads_watch");
  AdEvent("video_ads_watch", adType, placement, result);
}

// The connection field is read when the event is reported, so it can differ between the available,
// started and watched events of one advertisement.
void YandexAnalyticsController::AdEvent(std::string_view eventName, std::string_view adType,
                                        std::string_view placement, std::string_view result) {
  OrderedJson p = OrderedJson::object();
  p["ad_type"] = adType;
  p["placement"] = placement;
  p["result"] = result;
  p["connection"] = NetworkReachable();
  ProductAnalyticsService::ReportEvent(eventName, std::move(p));
}

// Price and currency code go out as given, with no conversion or rounding.
void YandexAnalyticsController::PaymentSucceed(std::string_view appID, std::string_view currencyCode,
                                               double price, std::string_view type) {
  OrderedJson p = OrderedJson::object();
  p["inapp_id"] = appID;
  p["currency"] = currencyCode;
  p["price"] = price;
  p["inapp_type"] = type;
  ProductAnalyticsService::ReportEvent("payment_succeed", std::move(p));
}

// The level number field carries the world (level count), as the service's reports were set up.
void YandexAnalyticsController::LevelStart(int levelNumber, int levelCount, std::string_view levelType,
                                           std::string_view gameMode) {
  OrderedJson p = OrderedJson::object();
  p["level_number"] = levelCount;
  AddLevelTail(p, levelNumber, levelCount, levelType, gameMode);
  ReportAndFlush("level_start", std::move(p));
}

// Has the fields of LevelStart plus the outcome. Time and progress are passed on unchanged, with
// no range check.
void YandexAnalyticsController::LevelFinish(int levelNumber, std::string_view result, int time,
                                            std::string_view skinName, int progress, int levelCount,
                                            std::string_view levelType, std::string_view gameMode) {
  OrderedJson p = OrderedJson::object();
  p["level_number"] = levelCount;
  p["result"] = result;
  p["time"] = time;
  p["skin_name"] = skinName;
  p["progress"] = progress;
  AddLevelTail(p, levelNumber, levelCount, levelType, gameMode);
  ReportAndFlush("level_finish", std::move(p));
}

void YandexAnalyticsController::StageStart(int levelNumber, int levelCount, std::string_view levelType,
                                           std::string_view gameMode, int stageNumber, int stageCount) {
  OrderedJson p = OrderedJson::object();
  AddStageHead(p, stageNumber, stageCount);
  p["level_number"] = levelCount;
  AddLevelTail(p, levelNumber, levelCount, levelType, gameMode);
  ReportAndFlush("stage_start", std::move(p));
}

// Combines the stage fields with those of a level finish, leaving out the skin name and adding
// "continue". Time, progress and levelCount are neighbouring ints, so swapped arguments would
// still compile.
void YandexAnalyticsController::StageFinish(int levelNumber, std::string_view result, int time, int progress,
                                            int levelCount, std::string_view levelType,
                                            std::string_view gameMode, int stageNumber, int stageCount,
                                            int continueNumber) {
  OrderedJson p = OrderedJson::object();
  AddStageHead(p, stageNumber, stageCount);
  p["continue"] = continueNumber;
  p["level_number"] = levelCount;
  p["result"] = result;
  p["time"] = time;
  p["progress"] = progress;
  AddLevelTail(p, levelNumber, levelCount, levelType, gameMode);
  ReportAndFlush("stage_finish", std::move(p));
}

void YandexAnalyticsController::SkinUnlock(std::string_view skinName, std::string_view unlockType) {
  OrderedJson p = OrderedJson::object();
  p["skin_name"] = skinName;
  p["unlock_type"] = unlockType;
  ProductAnalyticsService::ReportEvent("skin_unlock", std::move(p));
}

void YandexAnalyticsController::RateUs(bool rated) {
  OrderedJson p = OrderedJson::object();
  // The flag must be read before it is set below. The first answer finds the default 0 and reports
  // "new_player"; later ones find 1 and report "re-show". Setting it first would make even the
  // first answer a "re-show".
  p["show_reason"] = engine::KeyValueSettings::GetInt(RATE_US_SHOWN_KEY, 0) != 0 ? "re-show" : "new_player";
  p["rate_result"] = rated ? 5 : 1;
  // Stored for a refusal as well as for a rating.
  engine::KeyValueSettings::SetInt(RATE_US_SHOWN_KEY, 1);
  ProductAnalyticsService::ReportEvent("rate_us", std::move(p));
}

bool YandexAnalyticsController::NetworkReachable() {
  return engine::Device::IsInternetReachable();
}
