#pragma once

#include <string>
#include <vector>

#include "engine/platform/JsonRecord.h"
#include "meta/achievements/AchievementDefinition.h"

enum class SortingType : int { Ids = 0, Categories = 1 };

// The designer list of achievements (resource "AchievementsLibrary").
class AchievementsLibrary {
 public:
  static constexpr const char* LIBRARY_PATH = "AchievementsLibrary";

  std::string GPGSClassName = "GPGSIds";
  SortingType sortingType = SortingType::Ids;
  std::vector<AchievementDefinition> achievementsList;

  // The first definition with this id; logs an error and gives nothing when there is none.
  AchievementDefinition* GetAchievementDefinition(const std::string& id);
  // Stable and culture-aware, as a new list; empty for an unknown sorting type.
  std::vector<AchievementDefinition> GetSortedAchievements() const;
  // Designers' upkeep: names every definition after its identifier constant, adds the missing ones and
  // drops those no constant names.
  void SyncWithGPGS();

  template <class Self, class Field>
  static void VisitFields(Self& self, Field& field) {
    field("GPGSClassName", self.GPGSClassName);
    field("sortingType", self.sortingType);
    field("achievementsList", self.achievementsList);
  }
};
