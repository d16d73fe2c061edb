/*
 * Switches an opened chest's view between its coin part and its skin part, then fills the part
 * that is shown from the prize it is given.
 */
#include "ui/chests/UI_ChestPrize.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/UiSprite.h"
#include "ui/chests/ShopPrizes.h"

namespace SkinsShop {

void UI_ChestPrize::Initialize(const IShopPrize& prize) {
  const bool coins = prize.ShopPrizeType() == ShopPrizeType::Coins;
  if (engine::GameObject* o = coinsPrize.Get()) o->SetActive(coins);
  if (engine::GameObject* o = skinsPrize.Get()) o->SetActive(!coins);
  if (coins) {
    if (engine::Text* text = coinsAmountText.Get()) text->SetText(prize.Description());
    return;
  }
  // The cast gives null for a prize of another class. In that case, or when the skin has no data,
  // the icon keeps the sprite it had.
  const auto* skinPrize = dynamic_cast<const SkinShopPrize*>(&prize);
  const Skins::SkinData* skin = skinPrize ? skinPrize->SkinData() : nullptr;
  if (engine::Image* icon = skinIconImage.Get(); icon && skin)
    icon->sprite = engine::UiSprite::Named(skin->unlockedIcon);
}

}  // namespace SkinsShop
