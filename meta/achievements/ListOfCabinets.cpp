/*
 * Loads the cabinets once per run and tracks progress through them with flags in each cabinet's
 * saveData. The current cabinet is found by scanning for isCurrent, so moving on means moving that
 * flag. LoadCabinetsProgress and SaveCabinetsProgress exchange the records with the player data by
 * position; the other methods change memory only, so a caller must save afterwards to keep a
 * change.
 */
#include "meta/achievements/ListOfCabinets.h"

#include <optional>

#include "core/ClassWide.h"
#include "core/save/UserPreferences.h"
#include "engine/data/Resources.h"
#include "engine/platform/Log.h"

namespace {

const ClassWide<std::optional<ListOfCabinets>> runList;

}  // namespace

ListOfCabinets& ListOfCabinets::Shared() {
  std::optional<ListOfCabinets>& list = runList.Get();
  // An empty optional means not loaded yet.
  if (!list) {
    list = engine::Resources::LoadData<ListOfCabinets>(LIST_PATH);
    if (!list) {
      engine::Log::Error(std::string("No list of cabinets \"") + LIST_PATH + "\"");
      // An empty list is stored after a failed load, so the return below is valid and later calls
      // neither retry nor log again.
      list.emplace();
    }
  }
  return *list;
}

void ListOfCabinets::LoadCabinetsProgress() {
  UserPreferences* preferences = UserPreferences::Instance();
  if (!preferences) return;
  const std::vector<CabinetSaveData>& stored = preferences->playerData.cabinets;
  // With 3 stored records and 5 cabinets, the first three are replaced and the last two keep their
  // designer values. Matching is by index, so reordering cabinets shifts progress between them.
  for (std::size_t i = 0; i < stored.size() && i < cabinets.size(); ++i) cabinets[i].saveData = stored[i];
}

void ListOfCabinets::SaveCabinetsProgress() {
  UserPreferences* preferences = UserPreferences::Instance();
  if (!preferences) return;
  std::vector<CabinetSaveData> records;
  records.reserve(cabinets.size());
  for (const CabinetData& cabinet : cabinets) records.push_back(cabinet.saveData);
  // Must precede Save, which would otherwise write the old records.
  preferences->playerData.cabinets = std::move(records);
  preferences->Save();
}

// If several cabinets are flagged, the first one wins; -1 means none is.
int ListOfCabinets::CurrentIndex() const {
  for (std::size_t i = 0; i < cabinets.size(); ++i)
    if (cabinets[i].saveData.isCurrent) return static_cast<int>(i);
  return -1;
}

CabinetData* ListOfCabinets::GetCurrentCabinet() {
  const int current = CurrentIndex();
  return current < 0 ? nullptr : &cabinets[current];
}

bool ListOfCabinets::HasNextCabinet() {
  const int current = CurrentIndex();
  // The test for a negative index matters: without it, -1 + 1 = 0 would pass as a next cabinet.
  // With 3 cabinets, index 1 has a next one and index 2 does not.
  return current >= 0 && current + 1 < static_cast<int>(cabinets.size());
}

CabinetData* ListOfCabinets::GetNextCabinet() {
  return HasNextCabinet() ? &cabinets[CurrentIndex() + 1] : nullptr;
}

// False means either no current cabinet or no next one; only the second case marks a cabinet
// completed. Fullness is not checked here.
bool ListOfCabinets::CompleteCabinetAndCheckIfHasNext() {
  CabinetData* current = GetCurrentCabinet();
  if (!current) return false;
  current->saveData.isCompleted = true;
  // Looked up before the flags move, because GetNextCabinet starts from the cabinet still flagged
  // as current.
  CabinetData* next = GetNextCabinet();
  if (!next) return false;
  next->saveData.isCurrent = true;
  current->saveData.isCurrent = false;
  return true;
}

void ListOfCabinets::ResetCabinets() {
  for (CabinetData& cabinet : cabinets) cabinet.saveData = CabinetSaveData();
  // front() on an empty vector is undefined, hence the guard.
  if (!cabinets.empty()) cabinets.front().saveData.isCurrent = true;
}
