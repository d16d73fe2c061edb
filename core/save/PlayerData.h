#pragma once

#include <string>
#include <vector>

#include "core/levels/GameMode.h"
#include "core/save/MoneyStorage.h"
#include "core/save/SerializableTimeSpan.h"
#include "engine/platform/Json.h"

struct KilledBufforKeyValuePair {
  GameMode mode = GameMode::Non;
  int enemiesKilled = 0;

  bool operator==(const KilledBufforKeyValuePair&) const = default;
};

struct GymLevel {
  int level = 0;
  bool locked = false;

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

  bool operator==(const AchievementSaveData&) const = default;
};

struct CabinetSaveData {
  bool isCurrent = false;
  bool isCompleted = false;
  std::vector<std::string> achievementGPGSIds;

  bool operator==(const CabinetSaveData&) const = default;
};

// Everything kept about the player between runs, apart from the level progress. The fields are in their
// stored order: the JSON keys follow it.
struct PlayerData {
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
  int money = 100;
  int gems = 30;
  bool gymUnlocked = false;
  bool showGymPanelAtStart = false;
  bool firstGymUnlock = false;
  bool firstForceUse = false;
  std::vector<GymLevel> gymLevels;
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
  std::vector<KilledBufforKeyValuePair> enemiesKilled = {
      {GameMode::Standard, 0}, {GameMode::Gun, 0}, {GameMode::Grenades, 0}};

  bool operator==(const PlayerData&) const = default;
};

void to_json(engine::OrderedJson& j, const KilledBufforKeyValuePair& pair);
void from_json(const engine::OrderedJson& j, KilledBufforKeyValuePair& pair);
void to_json(engine::OrderedJson& j, const GymLevel& level);
void from_json(const engine::OrderedJson& j, GymLevel& level);
void to_json(engine::OrderedJson& j, const AchievementSaveData& data);
void from_json(const engine::OrderedJson& j, AchievementSaveData& data);
void to_json(engine::OrderedJson& j, const CabinetSaveData& data);
void from_json(const engine::OrderedJson& j, CabinetSaveData& data);
// Absent keys and values of the wrong type keep the new-record value.
void to_json(engine::OrderedJson& j, const PlayerData& data);
void from_json(const engine::OrderedJson& j, PlayerData& data);
