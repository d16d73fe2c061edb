/*
 * Looks up and hands out what a chest hides. A skin is found by id at each call, so no pointer
 * into the catalogue is kept between calls; coins go straight to the player's currency.
 */
#include "ui/chests/ShopPrizes.h"

#include "core/save/PlayerCurrency.h"
#include "engine/platform/Log.h"
#include "meta/skins/SkinsManager.h"

namespace SkinsShop {

Skins::SkinData* SkinShopPrize::SkinData() const {
  Skins::SkinsManager* manager = Skins::SkinsManager::Instance();
  return manager ? manager->GetSkinData(skinId_) : nullptr;
}

std::string SkinShopPrize::Description() const {
  const Skins::SkinData* skin = SkinData();
  return skin ? skin->name : std::string();
}

bool SkinShopPrize::ApplyPrize() {
  Skins::SkinsManager* manager = Skins::SkinsManager::Instance();
  Skins::SkinData* skin = manager ? manager->GetSkinData(skinId_) : nullptr;
  // Returning here leaves the player's skins unchanged.
  if (!skin) {
    engine::Log::Error("The chest's skin \"" + skinId_ + "\" is not in the skins list");
    return false;
  }
  // The skin is unlocked before it is worn.
  manager->UnlockSkin(*skin, UNLOCK_TYPE, false);
  manager->EquipSkin(*skin);
  return true;
}

bool CoinShopPrize::ApplyPrize() {
  PlayerCurrency::AddMoney(_amount);
  return true;
}

}  // namespace SkinsShop
