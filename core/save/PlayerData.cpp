/*
 * Turns the player record and the small records inside it into ordered JSON and back. The JSON
 * library finds the to_json and from_json pairs by argument type, so converting the whole record
 * reaches the nested ones by itself, including those held in vectors. The record's own two
 * directions share one field list, while the smaller types spell their keys out once for each
 * direction. A key is part of the stored format: once it is renamed, values written under the
 * former name are no longer found.
 */
#include "core/save/PlayerData.h"

#include <cstdio>
#include <cstdlib>
#include <type_traits>

#include <nlohmann/json.hpp>

namespace {

// One list of keys for both directions, so the written order and the read keys cannot drift apart.
template <typename Record, typename Visitor>
void VisitFields(Record& d, Visitor&& field) {
  // The record type is deduced as const when writing and as mutable when reading, so the visitor
  // gets a read-only or a writable reference to the member from the same line.
  field("music", d.music);
  field("sound", d.sound);
  field("blood", d.blood);
  field("vibration", d.vibration);
  field("displayedInterstitialAdsNumber", d.displayedInterstitialAdsNumber);
  field("watchedV4VCAdsNumber", d.watchedV4VCAdsNumber);
  field("completedGamesNumber", d.completedGamesNumber);
  field("gameRestarts", d.gameRestarts);
  field("gameRuns", d.gameRuns);
  field("levelsCounter", d.levelsCounter);
  field("levelsCompleted", d.levelsCompleted);
  field("gameRated", d.gameRated);
  field("rateAppsShowed", d.rateAppsShowed);
  field("stagesSkiped", d.stagesSkiped);
  field("skipWorld", d.skipWorld);
  field("chestPanelOpenedTimes", d.chestPanelOpenedTimes);
  field("moneyStorage", d.moneyStorage);
  field("adsDisabled_IAP", d.adsDisabled_IAP);
  field("allLevelsUnlocked_IAP", d.allLevelsUnlocked_IAP);
  field("gymMaterials", d.gymMaterials);
  field("money", d.money);
  field("gems", d.gems);
  field("gymUnlocked", d.gymUnlocked);
  field("showGymPanelAtStart", d.showGymPanelAtStart);
  field("firstGymUnlock", d.firstGymUnlock);
  field("firstForceUse", d.firstForceUse);
  field("gymLevels", d.gymLevels);
  field("teleportCooldownLevel", d.teleportCooldownLevel);
  field("teleportNumberOfUseLevel", d.teleportNumberOfUseLevel);
  field("killAllEnemyCountLevel", d.killAllEnemyCountLevel);
  field("killAllCooldownLevel", d.killAllCooldownLevel);
  field("killAllNumberOfUseLevel", d.killAllNumberOfUseLevel);
  field("bankLocked", d.bankLocked);
  field("bankTimeBetweenMoneyAddLevel", d.bankTimeBetweenMoneyAddLevel);
  field("bankCapacityLevel", d.bankCapacityLevel);
  field("bankMoneyPerMinuteLevel", d.bankMoneyPerMinuteLevel);
  field("cheapestUpgradeCost", d.cheapestUpgradeCost);
  field("bankExitDate", d.bankExitDate);
  field("bankMoney", d.bankMoney);
  field("playerName", d.playerName);
  field("userId", d.userId);
  field("saveDate", d.saveDate);
  field("RODOAccepted", d.RODOAccepted);
  field("showNewTagOnKillingSpreeGameMode", d.showNewTagOnKillingSpreeGameMode);
  field("showNewTagOnBombsGameMode", d.showNewTagOnBombsGameMode);
  field("displayedAdsDiscounts", d.displayedAdsDiscounts);
  field("totalPlayTime", d.totalPlayTime);
  field("achievements", d.achievements);
  field("cabinets", d.cabinets);
  field("unlockedSkinsIds", d.unlockedSkinsIds);
  field("equipedSkinId", d.equipedSkinId);
  field("visitedBonusLevelIDs", d.visitedBonusLevelIDs);
  field("coinsAdsWatched", d.coinsAdsWatched);
  field("extraMoneySkipped", d.extraMoneySkipped);
  field("currentMoneyMultiplier", d.currentMoneyMultiplier);
  field("enemiesKilled", d.enemiesKilled);
}

// The shortest decimal that reads back as the same float, so 0.1f is stored as 0.1.
double ShortestDecimal(float value) {
  // The longest text for a finite float is about 15 characters, such as -1.40129846e-45, so it
  // fits with room to spare.
  char text[32];
  // Six digits are tried first and nine are enough for every finite float, so the text ends up
  // reading back exactly: 0.1f passes at six, while one third fails at six and seven and stops at
  // eight with 0.33333334.
  for (int precision = 6; precision <= 9; ++precision) {
    std::snprintf(text, sizeof(text), "%.*g", precision, static_cast<double>(value));
    if (std::strtof(text, nullptr) == value) break;
  }
  // The text is parsed again as a double, because widening the float itself would give
  // 0.10000000149011612 for 0.1f and the JSON would show all those digits.
  return std::strtod(text, nullptr);
}

}  // namespace

void to_json(engine::OrderedJson& j, const KilledBufforKeyValuePair& pair) {
  // Starting from an empty object drops whatever the value held before and lets the assignments
  // below set the key order.
  j = engine::OrderedJson::object();
  j["mode"] = pair.mode;
  j["enemiesKilled"] = pair.enemiesKilled;
}

void from_json(const engine::OrderedJson& j, KilledBufforKeyValuePair& pair) {
  // Fields are looked up by key, so their order in the stored text does not matter.
  engine::ReadField(j, "mode", pair.mode);
  engine::ReadField(j, "enemiesKilled", pair.enemiesKilled);
}

void to_json(engine::OrderedJson& j, const GymLevel& level) {
  j = engine::OrderedJson::object();
  j["level"] = level.level;
  j["locked"] = level.locked;
}

void from_json(const engine::OrderedJson& j, GymLevel& level) {
  engine::ReadField(j, "level", level.level);
  engine::ReadField(j, "locked", level.locked);
}

void to_json(engine::OrderedJson& j, const AchievementSaveData& data) {
  j = engine::OrderedJson::object();
  j["GPGSName"] = data.GPGSName;
  j["GPGSId"] = data.GPGSId;
  j["revealed"] = data.revealed;
  // Both floats go through the shortening step; the double read back narrows to the same float, so
  // repeated saving and loading does not drift.
  j["completionValue"] = ShortestDecimal(data.completionValue);
  j["valueNeededToUnlock"] = ShortestDecimal(data.valueNeededToUnlock);
  j["isRewardClaimed"] = data.isRewardClaimed;
  j["coinsReward"] = data.coinsReward;
  j["lastSaved"] = data.lastSaved;
}

void from_json(const engine::OrderedJson& j, AchievementSaveData& data) {
  engine::ReadField(j, "GPGSName", data.GPGSName);
  engine::ReadField(j, "GPGSId", data.GPGSId);
  engine::ReadField(j, "revealed", data.revealed);
  engine::ReadField(j, "completionValue", data.completionValue);
  engine::ReadField(j, "valueNeededToUnlock", data.valueNeededToUnlock);
  engine::ReadField(j, "isRewardClaimed", data.isRewardClaimed);
  engine::ReadField(j, "coinsReward", data.coinsReward);
  engine::ReadField(j, "lastSaved", data.lastSaved);
}

void to_json(engine::OrderedJson& j, const CabinetSaveData& data) {
  j = engine::OrderedJson::object();
  j["isCurrent"] = data.isCurrent;
  j["isCompleted"] = data.isCompleted;
  j["achievementGPGSIds"] = data.achievementGPGSIds;
}

void from_json(const engine::OrderedJson& j, CabinetSaveData& data) {
  engine::ReadField(j, "isCurrent", data.isCurrent);
  engine::ReadField(j, "isCompleted", data.isCompleted);
  engine::ReadField(j, "achievementGPGSIds", data.achievementGPGSIds);
}

void to_json(engine::OrderedJson& j, const PlayerData& data) {
  j = engine::OrderedJson::object();
  // The generic lambda is instantiated for each member type, so the assignment picks the fitting
  // conversion for numbers, strings, vectors and nested records.
  VisitFields(data, [&j](const char* key, const auto& value) { j[key] = value; });
}

void from_json(const engine::OrderedJson& j, PlayerData& data) {
  VisitFields(data, [&j](const char* key, auto& value) { engine::ReadField(j, key, value); });
}
