#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/ClassWide.h"
#include "core/Observable.h"
#include "core/Singleton.h"
#include "meta/skins/SkinData.h"

namespace Skins {

// The skins catalogue of the run: which skins are unlocked and which one the character wears, kept in
// the player record.
class SkinsManager : public Singleton<SkinsManager> {
 public:
  static constexpr const char* SKINS_LIST_PATH = "SkinsList";

  // The product-analytics report of an unlock; the composition root connects it.
  using UnlockReport = std::function<void(const std::string& skinName, const std::string& unlockType)>;
  static inline ClassWide<UnlockReport> reportSkinUnlock;

  SkinsList skinsList;
  Observable::Event<SkinData&> OnSkinEquipped;

  void OnCreate() override;

  // Equips the default skin first when the stored one is empty or names no skin of the list.
  SkinData* CurrentSkin();
  bool IsEquipped(const SkinData& skinData);
  bool SkinExists(const std::string& skinId) { return skinsList.Exists(skinId); }
  SkinData* GetSkinData(const std::string& skinId) { return skinsList.Find(skinId); }
  int SkinsAmount() const { return skinsList.Count(); }
  SkinsList& SkinsListAsset() { return skinsList; }
  int LockedSkins() { return static_cast<int>(skinsList.GetLockedSkins().size()); }
  std::vector<SkinData*> GetRandomLockedSkins(int amount);

  void UnlockSkin(SkinData& skinData, const std::string& unlockType, bool save);
  void EquipSkin(SkinData& skinData);
  void EquipSkin(const std::string& skinId);
  void UnlockAllSkins();
  void SetRandomSkin();

 private:
  // Adds the id once; true when it was new (the hub hears of it then).
  bool RecordUnlock(SkinData& skinData);
};

}  // namespace Skins
