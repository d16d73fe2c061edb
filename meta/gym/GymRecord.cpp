/*
 * Reaches the gym's saved data through the current UserPreferences instance, and tolerates there
 * being none.
 */
#include "meta/gym/GymRecord.h"

#include "core/save/UserPreferences.h"

namespace GymRecord {

PlayerData* Get() {
  UserPreferences* preferences = UserPreferences::Instance();
  return preferences ? &preferences->playerData : nullptr;
}

void Save() {
  if (UserPreferences* preferences = UserPreferences::Instance()) preferences->Save();
}

GymLevel* Room(int gymIndex) {
  PlayerData* record = Get();
  if (!record || gymIndex < 0) return nullptr;
  // Asking for room 2 of an empty record creates entries 0 to 2; growth can invalidate earlier
  // pointers.
  while (static_cast<int>(record->gymLevels.size()) <= gymIndex)
    record->gymLevels.push_back(GymLevel{0, true});
  return &record->gymLevels[static_cast<size_t>(gymIndex)];
}

}  // namespace GymRecord
