/*
 * Keeps one skin's button in step with what the player wears, owns and can afford. Refresh
 * rebuilds the whole look: it first clears the price look, then sets worn or not worn, and last
 * lays the price look over a locked skin. Two events keep it current: OnSkinEquipped moves the
 * worn mark, and the class-wide onSkinUnlocked makes every listening button run Refresh after a
 * purchase. A press on an owned skin only raises an event, which the panel answers; a press on a
 * locked one goes through Buy.
 */
#include "ui/outfits/UI_OutfitButton.h"

#include <string>

#include "core/save/PlayerCurrency.h"
#include "engine/scene/GameObject.h"
#include "meta/skins/SkinsManager.h"
#include "ui/outfits/OutfitsActions.h"

namespace Skins {
namespace {

bool IsWorn(const SkinData& skin) {
  SkinsManager* skins = SkinsManager::Instance();
  // Skins are matched by id; with no manager or no current skin, none counts as worn.
  const SkinData* current = skins ? skins->CurrentSkin() : nullptr;
  return current && current->id == skin.id;
}

}  // namespace

void UI_OutfitButton::OnActivate() {
  if (SkinsManager* skins = SkinsManager::Instance())
    skins->OnSkinEquipped.Add(Observable::Callback<SkinData&>::Of(this, &UI_OutfitButton::OnOutfitEquipped));
  onSkinUnlocked.Add(Observable::Callback<>::Of(this, &UI_OutfitButton::Refresh));
}

void UI_OutfitButton::OnDeactivate() {
  if (SkinsManager* skins = SkinsManager::Instance())
    skins->OnSkinEquipped.Remove(
        Observable::Callback<SkinData&>::Of(this, &UI_OutfitButton::OnOutfitEquipped));
  onSkinUnlocked.Remove(Observable::Callback<>::Of(this, &UI_OutfitButton::Refresh));
}

void UI_OutfitButton::Initialize(SkinData& skin) {
  skinData = &skin;
  Refresh();
}

void UI_OutfitButton::Refresh() {
  if (!skinData) return;
  SetIcon(skinData->unlockedIcon);
  // Undone first, because a skin that was locked at the last Refresh may be owned now and then
  // skips InitPricePanel.
  if (engine::Image* icon = iconImage.Get()) icon->color = engine::Color::White();
  if (engine::GameObject* panel = pricePanel.Get()) panel->SetActive(false);
  if (IsWorn(*skinData)) {
    SetActive();
  } else {
    SetInactive();
  }
  // Has to follow SetInactive, which sets lockedBackground and would wipe out the background for a
  // skin that costs too much.
  if (!skinData->isUnlocked) InitPricePanel();
}

void UI_OutfitButton::SetActive() {
  isActive = true;
  SetBackground(activeBackground);
  if (skinData) SetIcon(skinData->unlockedIcon);
  ShowQuestionMark(false);
}

void UI_OutfitButton::SetInactive() {
  isActive = false;
  const bool unlocked = skinData && skinData->isUnlocked;
  SetBackground(unlocked ? unlockedBackground : lockedBackground);
  if (skinData) SetIcon(unlocked ? skinData->unlockedIcon : skinData->shadowIcon);
  ShowQuestionMark(!unlocked);
}

void UI_OutfitButton::InitPricePanel() {
  if (!skinData) return;
  // Having exactly the price is enough: 100 coins against a price of 100 is not lacking.
  const bool lacking = PlayerCurrency::Money() < skinData->price;
  if (engine::GameObject* panel = pricePanel.Get()) {
    panel->SetActive(true);
    if (engine::Image* badge = panel->GetComponent<engine::Image>())
      badge->sprite = lacking ? lackMoneyPriceBack : enoughMoneyPriceBack;
  }
  if (engine::Text* price = priceText.Get()) {
    price->text = std::to_string(skinData->price);
    price->color = lacking ? priceTextLackMoney : priceTextEnoughMoney;
  }
  SetBackground(lacking ? notEnoughMoneyBackground : lockedBackground);
  if (engine::Image* coin = coinImage.Get()) coin->sprite = lacking ? coinGrey : coinNormal;
  if (engine::Image* mark = questionMarkImage.Get())
    mark->color = lacking ? questionMarkLackMoney : questionMarkEnoughMoney;
  if (engine::Image* icon = iconImage.Get())
    icon->color = lacking ? skinPreviewLockedLackMoney : skinPreviewLockedEnoughMoney;
}

void UI_OutfitButton::OnOutfitSelected() {
  if (!skinData) return;
  if (skinData->isUnlocked) {
    if (OutfitsActions::onOutfitSelected.HasListeners()) OutfitsActions::onOutfitSelected.Invoke(*skinData);
    return;
  }
  if (PlayerCurrency::HaveMoney(skinData->price)) Buy(*skinData);
}

// Coins go through the currency holder so that every coin display follows the purchase; the equip that
// ends it saves the record with the coins already spent.
void UI_OutfitButton::Buy(SkinData& skin) {
  SkinsManager* skins = SkinsManager::Instance();
  // Nothing is unlocked unless the coins were taken.
  if (!skins || !PlayerCurrency::ConsumeMoney(skin.price)) return;
  skins->UnlockSkin(skin, UNLOCK_TYPE, false);
  skins->EquipSkin(skin);
  // Raised last, so that buttons compare their prices with the balance left after the purchase.
  if (onSkinUnlocked.HasListeners()) onSkinUnlocked.Invoke();
}

void UI_OutfitButton::OnOutfitEquipped(SkinData& skin) {
  if (!skinData) return;
  if (skin.id == skinData->id) {
    SetActive();
  } else if (isActive) {
    // Only the button that was worn is reset; running this on a locked one would drop the
    // background InitPricePanel chose.
    SetInactive();
  }
}

void UI_OutfitButton::SetBackground(const std::shared_ptr<engine::UiSprite>& sprite) {
  if (engine::Image* background = backgroundImage.Get()) background->sprite = sprite;
}

void UI_OutfitButton::SetIcon(const std::string& sprite) {
  if (engine::Image* icon = iconImage.Get()) icon->sprite = engine::UiSprite::Named(sprite);
}

void UI_OutfitButton::ShowQuestionMark(bool shown) {
  if (engine::Image* mark = questionMarkImage.Get()) mark->Object().SetActive(shown);
}

}  // namespace Skins
