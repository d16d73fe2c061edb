/*
 * Ties the designer list of skins to the player record. At creation the list is loaded and each
 * skin's unlocked flag is worked out from the record; later unlocks and equips update the record
 * and tell listeners. Both EquipSkin overloads, the random choice and the default fallback end in
 * the one that takes a SkinData, so that is where the worn skin is stored, saved and announced.
 */
#include "meta/skins/SkinsManager.h"

#include <algorithm>

#include "core/EngineExtensions.h"
#include "core/GameActions.h"
#include "core/save/UserPreferences.h"
#include "engine/data/Resources.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"

namespace Skins {
namespace {

// The pointer leads into the preferences object; callers check for null because that object may
// not exist.
PlayerData* Record() {
  UserPreferences* preferences = UserPreferences::Instance();
  return preferences ? &preferences->playerData : nullptr;
}

bool Contains(const std::vector<std::string>& ids, const std::string& id) {
  return std::find(ids.begin(), ids.end(), id) != ids.end();
}

}  // namespace

void SkinsManager::OnCreate() {
  if (auto list = engine::Resources::LoadData<SkinsList>(SKINS_LIST_PATH)) {
    // The list must be in place before the flags are set below. If loading failed it stays empty
    // and the loop does nothing.
    skinsList = std::move(*list);
  } else {
    engine::Log::Error(std::string("No skins list \"") + SKINS_LIST_PATH + "\"");
  }
  PlayerData* record = Record();
  // A default skin counts as unlocked even when the record doesn't list it or there is no record.
  for (SkinData& skin : skinsList)
    skin.isUnlocked = skin.isDefault || (record && Contains(record->unlockedSkinsIds, skin.id));
  if (record && record->equipedSkinId.empty())
    if (SkinData* fallback = skinsList.GetDefault()) EquipSkin(*fallback);
}

// This getter can write: when it falls back to the default skin it also saves and raises the equip
// event, so listeners may run during the call.
SkinData* SkinsManager::CurrentSkin() {
  PlayerData* record = Record();
  SkinData* worn = record ? skinsList.Find(record->equipedSkinId) : nullptr;
  if (worn) return worn;
  SkinData* fallback = skinsList.GetDefault();
  if (!fallback) {
    engine::Log::Error("The skins list has no default skin");
    return nullptr;
  }
  EquipSkin(*fallback);
  return fallback;
}

bool SkinsManager::IsEquipped(const SkinData& skinData) {
  const SkinData* worn = CurrentSkin();
  return worn && worn->id == skinData.id;
}

std::vector<SkinData*> SkinsManager::GetRandomLockedSkins(int amount) {
  std::vector<SkinData*> locked = skinsList.GetLockedSkins();
  EngineExtensions::Shuffle(locked);
  // The negative case is cut to 0 before the cast, which would otherwise make it huge. With 3
  // locked skins, 5 gives 3 and -1 gives 0.
  locked.resize(std::min(locked.size(), static_cast<std::size_t>(std::max(amount, 0))));
  return locked;
}

bool SkinsManager::RecordUnlock(SkinData& skinData) {
  PlayerData* record = Record();
  // The check keeps ids unique in the record and stops the unlock event from being raised twice
  // for one skin.
  if (!record || Contains(record->unlockedSkinsIds, skinData.id)) return false;
  record->unlockedSkinsIds.push_back(skinData.id);
  if (GameActions::OnSkinUnlocked.HasListeners()) GameActions::OnSkinUnlocked.Invoke(skinData);
  return true;
}

void SkinsManager::UnlockSkin(SkinData& skinData, const std::string& unlockType, bool save) {
  skinData.isUnlocked = true;
  RecordUnlock(skinData);
  if (save)
    if (UserPreferences* preferences = UserPreferences::Instance()) preferences->Save();
  // The report is optional and is skipped when no function is connected. It does not depend on
  // whether the id was new.
  if (const UnlockReport& report = reportSkinUnlock) report(skinData.name, unlockType);
}

// The record is written and saved before the event, so listeners that ask for the current skin get
// the new one. The unlocked flag is not checked here.
void SkinsManager::EquipSkin(SkinData& skinData) {
  if (PlayerData* record = Record()) record->equipedSkinId = skinData.id;
  if (UserPreferences* preferences = UserPreferences::Instance()) preferences->Save();
  if (OnSkinEquipped.HasListeners()) OnSkinEquipped.Invoke(skinData);
}

void SkinsManager::EquipSkin(const std::string& skinId) {
  // An unknown id changes nothing and raises no event.
  if (SkinData* skin = skinsList.Find(skinId)) EquipSkin(*skin);
}

void SkinsManager::UnlockAllSkins() {
  for (SkinData& skin : skinsList) {
    if (skin.isUnlocked) continue;
    skin.isUnlocked = true;
    RecordUnlock(skin);
  }
}

void SkinsManager::SetRandomSkin() {
  // An empty list has no item to dereference, so it has to be turned away first.
  if (skinsList.Count() == 0) return;
  EquipSkin(*skinsList.Item(engine::Random::Range(0, skinsList.Count())));
}

}  // namespace Skins
