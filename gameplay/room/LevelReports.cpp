/*
 * Turns the facts of one level into calls on two analytics services. An object keeps its own copy
 * of the game data with the world and the elapsed seconds, so it can still report a level after
 * the room has moved on. The public methods add the numbers and names each service expects; the
 * skin name and the skip count are looked up at the moment of sending.
 */
#include "gameplay/room/LevelReports.h"

#include <algorithm>
#include <cctype>

#include "core/save/UserPreferences.h"
#include "meta/skins/SkinsManager.h"
#include "services/analytics/AnalyticsController.h"
#include "services/analytics/YandexAnalyticsController.h"

void LevelReports::LevelFinished() const {
  CustomAnalytics::AnalyticsController::OnLevelFinished(gameData_.Mode(), worldId_, LevelNumber());
}

void LevelReports::LevelFailed() const {
  CustomAnalytics::AnalyticsController::OnLevelFailed(gameData_.Mode(), worldId_, LevelNumber());
}

void LevelReports::LevelSkipped() const {
  CustomAnalytics::AnalyticsController::OnLevelSkipped(gameData_.Mode(), worldId_, LevelNumber());
}

void LevelReports::LevelStart() const {
  YandexAnalyticsController::LevelStart(LevelNumber(), worldId_, LevelType(), ModeName());
}

void LevelReports::StageStart() const {
  YandexAnalyticsController::StageStart(LevelNumber(), worldId_, LevelType(), ModeName(), StageNumber(),
                                        StageNumber());
}

// The skip count from the player's save goes out as the last argument, or 0 when the preferences
// are not there.
void LevelReports::StageFinish(std::string_view result, int progress) const {
  UserPreferences* preferences = UserPreferences::Instance();
  const int continues = preferences ? preferences->playerData.stagesSkiped : 0;
  YandexAnalyticsController::StageFinish(LevelNumber(), result, seconds_, progress, worldId_, LevelType(),
                                         ModeName(), StageNumber(), StageNumber(), continues);
}

void LevelReports::LevelFinish(std::string_view result, int progress) const {
  YandexAnalyticsController::LevelFinish(LevelNumber(), result, seconds_, WornSkinName(), progress, worldId_,
                                         LevelType(), ModeName());
}

// The stage goes first, then the level that contains it, both with the same result and progress.
void LevelReports::Finish(std::string_view result, int progress) const {
  StageFinish(result, progress);
  LevelFinish(result, progress);
}

std::string LevelReports::LevelType() const {
  return GameModeName(gameData_.Mode());
}

// The mode's name in lower case, so "Standard" would become "standard".
std::string LevelReports::ModeName() const {
  std::string name = LevelType();
  // The lambda takes unsigned char because tolower is undefined for negative values, which a plain
  // char can hold.
  std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
  return name;
}

// Empty when there is no skin manager or no current skin, so the level finish is still sent.
std::string LevelReports::WornSkinName() {
  Skins::SkinsManager* skins = Skins::SkinsManager::Instance();
  const Skins::SkinData* skin = skins ? skins->CurrentSkin() : nullptr;
  return skin ? skin->name : std::string();
}
