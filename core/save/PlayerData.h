/*
 * Defines the player record and the small records it holds in lists, as plain values that can be
 * copied and compared whole. Each type offers VisitFields, which hands the keys and members to a
 * callable, so one walk serves writing when the object is const and reading when it is not. The
 * default member values describe a new player, and UserPreferences starts from them before it
 * reads stored text. A new member must also be added to the key lists, since equality picks it up
 * by itself but the visitors do not.
 */
#pragma once

#include <string>
#include <vector>

#include "core/levels/GameMode.h"
#include "core/save/MoneyStorage.h"
#include "core/save/SerializableTimeSpan.h"
#include "engine/platform/JsonRecord.h"

// Pairs one game mode with its count of kills. The record keeps a list of these rather than a map,
// so nothing in the type stops a mode from appearing twice.
struct KilledBufforKeyValuePair {
  GameMode mode = GameMode::Non;
  int enemiesKilled = 0;

  // The callable is taken by non-const reference, so the caller passes a named object, not a
  // temporary lambda, and a visitor can gather state across the calls.
  template <class Self, class Field>
  static void VisitFields(Self& self, Field& field) {
    field("mode", self.mode);
    field("enemiesKilled", self.enemiesKilled);
  }

  bool operator==(const KilledBufforKeyValuePair&) const = default;
};

struct GymLevel {
  int level = 0;
  bool locked = false;

  template <class Self, class Field>
  static void VisitFields(Self& self, Field& field) {
    field("level", self.level);
    field("locked", self.locked);
  }

  bool operator==(const GymLevel&) const = default;
};

struct AchievementSaveData {
  std::string GPGSName;
  std::string GPGSId;
  bool revealed = false;
  float completionValue = 0.0f;
  float valueNeededToUnlock = 0.0f;
  bool isRewardClaimed = false;
  int coinsReward = 0;
  std::string lastSaved;

  template <class Self, class Field>
  static void VisitFields(Self& self, Field& field) {
    field("GPGSName", self.GPGSName);
    field("GPGSId", self.GPGSId);
    field("revealed", self.revealed);
    field("completionValue", self.completionValue);
    field("valueNeededToUnlock", self.valueNeededToUnlock);
    field("isRewardClaimed", self.isRewardClaimed);
    field("coinsReward", self.coinsReward);
    field("lastSaved", self.lastSaved);
  }

  // The floats are compared exactly, so a value that is not a number makes an entry unequal even
  // to its own copy.
  bool operator==(const AchievementSaveData&) const = default;
};

struct CabinetSaveData {
  bool isCurrent = false;
  bool isCompleted = false;
  // Holds ids as text rather than pointers, so the list survives saving, loading and copying of
  // the record.
  std::vector<std::string> achievementGPGSIds;

  template <class Self, class Field>
  static void VisitFields(Self& self, Field& field) {
    field("isCurrent", self.isCurrent);
    field("isCompleted", self.isCompleted);
    field("achievementGPGSIds", self.achievementGPGSIds);
  }

  bool operator==(const CabinetSaveData&) const = default;
};

// Everything kept about the player between runs, apart from the level progress. The fields are in their
// stored order: the JSON keys follow it.
struct PlayerData {
  // The initial values matter beyond a first start: a field that cannot be read from the file
  // keeps the value given here.
  bool music = true;
  bool sound = true;
  bool blood = true;
  bool vibration = true;
  int displayedInterstitialAdsNumber = 0;
  int watchedV4VCAdsNumber = 0;
  int completedGamesNumber = 0;
  int gameRestarts = 0;
  int gameRuns = 0;
  int levelsCounter = 0;
  int levelsCompleted = 0;
  bool gameRated = false;
  int rateAppsShowed = 0;
  int stagesSkiped = 0;
  int skipWorld = 0;
  int chestPanelOpenedTimes = 0;
  MoneyStorage moneyStorage;
  bool adsDisabled_IAP = false;
  bool allLevelsUnlocked_IAP = false;
  int gymMaterials = 0;
  // A new player starts with 100 money and 30 gems, also when a damaged file is replaced by a new
  // record.
  int money = 100;
  int gems = 30;
  bool gymUnlocked = false;
  bool showGymPanelAtStart = false;
  bool firstGymUnlock = false;
  bool firstForceUse = false;
  std::vector<GymLevel> gymLevels;
  // The level fields here start at -1 and not at 0, so a new record can be told from one that has
  // stored level 0.
  int teleportCooldownLevel = -1;
  int teleportNumberOfUseLevel = -1;
  int killAllEnemyCountLevel = -1;
  int killAllCooldownLevel = -1;
  int killAllNumberOfUseLevel = -1;
  bool bankLocked = true;
  int bankTimeBetweenMoneyAddLevel = -1;
  int bankCapacityLevel = -1;
  int bankMoneyPerMinuteLevel = -1;
  int cheapestUpgradeCost = -1;
  // Dates are kept as text and are empty in a new record, so a reader must handle that before
  // parsing.
  std::string bankExitDate;
  int bankMoney = 0;
  std::string playerName;
  std::string userId;
  std::string saveDate;
  bool RODOAccepted = false;
  bool showNewTagOnKillingSpreeGameMode = true;
  bool showNewTagOnBombsGameMode = true;
  int displayedAdsDiscounts = 0;
  SerializableTimeSpan totalPlayTime;
  std::vector<AchievementSaveData> achievements;
  std::vector<CabinetSaveData> cabinets;
  std::vector<std::string> unlockedSkinsIds;
  std::string equipedSkinId;
  std::vector<int> visitedBonusLevelIDs;
  int coinsAdsWatched = 0;
  int extraMoneySkipped = 0;
  int currentMoneyMultiplier = 1;
  // A new record lists three modes with zero kills; a mode outside this list has no entry until
  // one is added.
  std::vector<KilledBufforKeyValuePair> enemiesKilled = {
      {GameMode::Standard, 0}, {GameMode::Gun, 0}, {GameMode::Grenades, 0}};

  // The stored order of the keys.
  template <class Self, class Field>
  static void VisitFields(Self& self, Field& field) {
    // Each text is the stored key, so renaming a member leaves existing files readable while
    // renaming its key does not.
    field("music", self.music);
    field("sound", self.sound);
    field("blood", self.blood);
    field("vibration", self.vibration);
    field("displayedInterstitialAdsNumber", self.displayedInterstitialAdsNumber);
    field("watchedV4VCAdsNumber", self.watchedV4VCAdsNumber);
    field("completedGamesNumber", self.completedGamesNumber);
    field("gameRestarts", self.gameRestarts);
    field("gameRuns", self.gameRuns);
    field("levelsCounter", self.levelsCounter);
    field("levelsCompleted", self.levelsCompleted);
    field("gameRated", self.gameRated);
    field("rateAppsShowed", self.rateAppsShowed);
    field("stagesSkiped", self.stagesSkiped);
    field("skipWorld", self.skipWorld);
    field("chestPanelOpenedTimes", self.chestPanelOpenedTimes);
    field("moneyStorage", self.moneyStorage);
    field("adsDisabled_IAP", self.adsDisabled_IAP);
    field("allLevelsUnlocked_IAP", self.allLevelsUnlocked_IAP);
    field("gymMaterials", self.gymMaterials);
    field("money", self.money);
    field("gems", self.gems);
    field("gymUnlocked", self.gymUnlocked);
    field("showGymPanelAtStart", self.showGymPanelAtStart);
    field("firstGymUnlock", self.firstGymUnlock);
    field("firstForceUse", self.firstForceUse);
    field("gymLevels", self.gymLevels);
    field("teleportCooldownLevel", self.teleportCooldownLevel);
    field("teleportNumberOfUseLevel", self.teleportNumberOfUseLevel);
    field("killAllEnemyCountLevel", self.killAllEnemyCountLevel);
    field("killAllCooldownLevel", self.killAllCooldownLevel);
    field("killAllNumberOfUseLevel", self.killAllNumberOfUseLevel);
    field("bankLocked", self.bankLocked);
    field("bankTimeBetweenMoneyAddLevel", self.bankTimeBetweenMoneyAddLevel);
    field("bankCapacityLevel", self.bankCapacityLevel);
    field("bankMoneyPerMinuteLevel", self.bankMoneyPerMinuteLevel);
    field("cheapestUpgradeCost", self.cheapestUpgradeCost);
    field("bankExitDate", self.bankExitDate);
    field("bankMoney", self.bankMoney);
    field("playerName", self.playerName);
    field("userId", self.userId);
    field("saveDate", self.saveDate);
    field("RODOAccepted", self.RODOAccepted);
    field("showNewTagOnKillingSpreeGameMode", self.showNewTagOnKillingSpreeGameMode);
    field("showNewTagOnBombsGameMode", self.showNewTagOnBombsGameMode);
    field("displayedAdsDiscounts", self.displayedAdsDiscounts);
    field("totalPlayTime", self.totalPlayTime);
    field("achievements", self.achievements);
    field("cabinets", self.cabinets);
    field("unlockedSkinsIds", self.unlockedSkinsIds);
    field("equipedSkinId", self.equipedSkinId);
    field("visitedBonusLevelIDs", self.visitedBonusLevelIDs);
    field("coinsAdsWatched", self.coinsAdsWatched);
    field("extraMoneySkipped", self.extraMoneySkipped);
    field("currentMoneyMultiplier", self.currentMoneyMultiplier);
    field("enemiesKilled", self.enemiesKilled);
  }

  // Vectors compare element by element in order, so two records with the same skins unlocked in a
  // different order are unequal.
  bool operator==(const PlayerData&) const = default;
};

// Stored counters stop at the top (or bottom) of their range instead of wrapping.
int AddSaturating(int counter, int amount);
