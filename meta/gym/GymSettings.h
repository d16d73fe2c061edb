#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/scene/Math.h"

// The gym's tuning: each list holds one value per upgrade level.
struct GymSettings {
  int levelsAmountToUnlockGym = 10;
  int materialsPerOneBar = 1;
  std::vector<float> teleportCooldowns;
  std::vector<int> teleportNumberOfUses;
  float circleCastRadius = 2.0f;
  std::vector<float> killAllCooldowns;
  std::vector<int> killAllNumberOfUses;
  std::vector<int> killAllEnemyCount;
  engine::Vec3 killOffset{0.0f, 1.0f, 0.0f};
  engine::Vec2 killForce{0.0f, 0.0f};
  std::vector<float> moneyPerMinute;
  std::vector<int> bankCapacity;
  std::vector<float> timeBetweenMoneyAdd;

  // The entry of a list at a record's level; nothing (with an error naming the list) when the level is
  // outside it, so a damaged record or short data never reads past an end.
  template <class T>
  static std::optional<T> At(const std::vector<T>& list, int level, std::string_view listName);
  // Whether a level-raising step from `level` stays inside the list.
  template <class T>
  static bool CanRaise(const std::vector<T>& list, int level) {
    return level + 1 < static_cast<int>(list.size());
  }
};

// The designer asset holding the tuning.
struct GymSettingsCreator {
  GymSettings instance;
};

void LogGymListError(std::string_view listName, int level);

template <class T>
std::optional<T> GymSettings::At(const std::vector<T>& list, int level, std::string_view listName) {
  if (level < 0 || level >= static_cast<int>(list.size())) {
    LogGymListError(listName, level);
    return std::nullopt;
  }
  return list[static_cast<size_t>(level)];
}
