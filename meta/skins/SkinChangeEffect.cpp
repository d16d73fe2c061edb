/*
 * Turns the manager's equip event into the effect's own event, but only while the component is
 * active. Adding and removing build the callback from the same object and method, so the two must
 * stay alike.
 */
#include "meta/skins/SkinChangeEffect.h"

#include "meta/skins/SkinsManager.h"

namespace Skins {

void SkinChangeEffect::OnActivate() {
  if (SkinsManager* manager = SkinsManager::Instance())
    manager->OnSkinEquipped.Add(Observable::Callback<SkinData&>::Of(this, &SkinChangeEffect::OnSkinEquipped));
}

void SkinChangeEffect::OnDeactivate() {
  if (SkinsManager* manager = SkinsManager::Existing())
    manager->OnSkinEquipped.Remove(
        Observable::Callback<SkinData&>::Of(this, &SkinChangeEffect::OnSkinEquipped));
}

void SkinChangeEffect::OnSkinEquipped(SkinData&) {
  onSkinChanged.Raise();
}

}  // namespace Skins
