#pragma once

#include <string>
#include <vector>

#include "core/save/PlayerData.h"
#include "engine/platform/JsonRecord.h"

enum class CabinetType : int { Default = 0, White = 1, Red = 2, Steel = 3, Wooden = 4 };

// One trophy cabinet: designer data, and its progress, replaced by the stored record at load.
struct CabinetData {
  CabinetSaveData saveData;
  int trophiesSlotCount = 0;
  std::string rewardSkinId;
  std::string rewardNameSection;
  CabinetType cabinetType = CabinetType::Default;
  std::string cabinetName;

  int TrophiesPlaced() const { return static_cast<int>(saveData.achievementGPGSIds.size()); }
  bool IsFull() const { return TrophiesPlaced() >= trophiesSlotCount; }

  template <class Self, class Field>
  static void VisitFields(Self& self, Field& field) {
    field("saveData", self.saveData);
    field("trophiesSlotCount", self.trophiesSlotCount);
    field("rewardSkinId", self.rewardSkinId);
    field("rewardNameSection", self.rewardNameSection);
    field("cabinetType", self.cabinetType);
    field("cabinetName", self.cabinetName);
  }
};

// The designer list of cabinets (resource "ListOfCabinets"), in display order. One copy serves the
// whole run, so every view sees the same progress.
class ListOfCabinets {
 public:
  static constexpr const char* LIST_PATH = "ListOfCabinets";

  std::vector<CabinetData> cabinets;

  // The run's list, loaded at first use.
  static ListOfCabinets& Shared();

  // Stored records replace the designer ones index by index; extra stored ones are ignored.
  void LoadCabinetsProgress();
  // Stores every record and saves the player record.
  void SaveCabinetsProgress();
  CabinetData* GetCurrentCabinet();
  bool HasNextCabinet();
  CabinetData* GetNextCabinet();
  // Completes the current cabinet and moves on; the last one stays current.
  bool CompleteCabinetAndCheckIfHasNext();
  // Designers' upkeep: every record anew, the first one current.
  void ResetCabinets();

  template <class Self, class Field>
  static void VisitFields(Self& self, Field& field) {
    field("cabinets", self.cabinets);
  }

 private:
  int CurrentIndex() const;
};
