/*
 * Pays out a filled cabinet's skin: Claim checks the cabinet, looks the skin up through
 * RewardSkin, unlocks it and then raises the completion event. The cabinet itself is never
 * modified here.
 */
#include "meta/achievements/CabinetReward.h"

#include "core/GameActions.h"
#include "engine/platform/Log.h"
#include "meta/skins/SkinsManager.h"

namespace CabinetReward {

Skins::SkinData* RewardSkin(const CabinetData& cabinet) {
  Skins::SkinsManager* skins = Skins::SkinsManager::Instance();
  // A missing skins manager and an unknown skin id end the same way: a null result and one logged
  // error.
  Skins::SkinData* skin = skins ? skins->GetSkinData(cabinet.rewardSkinId) : nullptr;
  if (!skin) engine::Log::Error("[Cabinets] No reward skin with Id: " + cabinet.rewardSkinId + ".");
  return skin;
}

Skins::SkinData* Claim(CabinetData& cabinet) {
  // The completed flag is only read here; ListOfCabinets::CompleteCabinetAndCheckIfHasNext sets
  // it. With 5 slots, 4 trophies are refused and 5 pass; a cabinet with 0 slots counts as full.
  if (!cabinet.IsFull() || cabinet.saveData.isCompleted) return nullptr;
  Skins::SkinData* skin = RewardSkin(cabinet);
  // Instance() needs no null check here, since a non-null skin can only have come from an existing
  // manager.
  if (skin) Skins::SkinsManager::Instance()->UnlockSkin(*skin, UNLOCK_TYPE, true);
  // Raised even when no skin was found, so a missing catalogue entry does not hold back the
  // cabinet's completion.
  if (GameActions::OnCurrentCabinetCompleted.HasListeners()) GameActions::OnCurrentCabinetCompleted.Invoke();
  return skin;
}

}  // namespace CabinetReward
