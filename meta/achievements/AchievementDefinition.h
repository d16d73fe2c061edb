#pragma once

#include <string>

#include "engine/platform/JsonRecord.h"

// One achievement as the designers describe it; every value is designer data.
class AchievementDefinition {
 public:
  std::string name;  // base of the text keys
  int order = 0;
  std::string GPGSName;
  std::string GPGSId;  // the key of every look-up
  std::string category = "Default";
  int orderInCategory = 0;
  std::string lockedSprite;  // sprite paths
  std::string unlockedSprite;
  std::string trophyImage;
  int coinsReward = 0;
  bool canBeHidden = false;
  float valueToUnlock = 0.0f;

  std::string TitleSectionName() const { return name + "_Name"; }
  std::string DescriptionSectionName() const { return name + "_Description"; }

  template <class Self, class Field>
  static void VisitFields(Self& self, Field& field) {
    field("name", self.name);
    field("order", self.order);
    field("GPGSName", self.GPGSName);
    field("GPGSId", self.GPGSId);
    field("category", self.category);
    field("orderInCategory", self.orderInCategory);
    field("lockedSprite", self.lockedSprite);
    field("unlockedSprite", self.unlockedSprite);
    field("trophyImage", self.trophyImage);
    field("coinsReward", self.coinsReward);
    field("canBeHidden", self.canBeHidden);
    field("valueToUnlock", self.valueToUnlock);
  }
};
