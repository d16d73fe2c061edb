/*
 * Keeps a character dressed in the manager's current skin. Activation subscribes to the equip
 * event and deactivation unsubscribes, so changes made in between arrive through EquipSkin. The
 * first dressing waits for the first frame, and later activations dress again to catch up. The
 * atlas in use is held in currentlyLoadedSkin until the next one replaces it or the character is
 * destroyed.
 */
#include "meta/skins/CharacterSkin.h"

#include "core/Observable.h"
#include "engine/scene/GameObject.h"
#include "meta/skins/SkinsManager.h"

namespace Skins {
namespace {

// Add and Remove both build their callback here, so they name the same object and method.
Observable::Callback<SkinData&> EquipHandler(CharacterSkin* skin) {
  return Observable::Callback<SkinData&>::Of(skin, &CharacterSkin::EquipSkin);
}

}  // namespace

void CharacterSkin::OnCreate() {
  InitializeSkinElements();
}

void CharacterSkin::OnActivate() {
  if (SkinsManager* manager = SkinsManager::Instance()) manager->OnSkinEquipped.Add(EquipHandler(this));
  // A change made while the character was away is picked up here.
  if (initialized) EquipCurrentSkinSet();
}

// Until this has run, activation only subscribes; the flag lets later activations dress the
// character as well.
void CharacterSkin::OnFirstFrame() {
  EquipCurrentSkinSet();
  initialized = true;
}

void CharacterSkin::OnDeactivate() {
  if (SkinsManager* manager = SkinsManager::Existing()) manager->OnSkinEquipped.Remove(EquipHandler(this));
}

void CharacterSkin::OnDestroyed() {
  currentlyLoadedSkin.Release();
}

void CharacterSkin::EquipSkin(SkinData& skinData) {
  // The new atlas is held in a local while the parts are swapped, so old and new exist together
  // for that time.
  engine::AssetRef<SkinAtlas> next(skinData.skinAtlas);
  if (const SkinAtlas* atlas = next.Get())
    for (const auto& element : skinElements)
      if (SkinElement* e = element.Get()) e->Set(*atlas);
  // The old atlas goes only now, after its parts were swapped away.
  currentlyLoadedSkin = std::move(next);
}

void CharacterSkin::EquipCurrentSkinSet() {
  SkinsManager* manager = SkinsManager::Instance();
  // CurrentSkin may equip the default itself and raise the event, in which case a subscribed
  // character is dressed there and once more here.
  if (SkinData* current = manager ? manager->CurrentSkin() : nullptr) EquipSkin(*current);
}

void CharacterSkin::InitializeSkinElements() {
  // A list that already has entries is kept as it is, so calling this again adds no duplicates.
  if (!skinElements.empty()) return;
  for (SkinElement* element : Object().GetComponentsInChildren<SkinElement>()) {
    if (element->Enabled()) skinElements.emplace_back(element);
  }
}

}  // namespace Skins
