/*
 * Builds the contents of the chest panel and keeps them up to date. SpawnChests turns a prize list
 * into a row of free chests and stores handles to them, which UpdateOpenType and AllChestsOpen
 * walk later. A separate character panel is created alongside, its picture is passed to the
 * preview in LateTick, and OnDestroyed removes it again.
 */
#include "ui/chests/UI_SkinShop.h"

#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UiSprite.h"
#include "ui/chests/ShopPrizes.h"
#include "ui/chests/UI_PlayerRenderPanel.h"
#include "ui/chests/UI_PrizeChest.h"

namespace SkinsShop {

void UI_SkinShop::OnCreate() {
  if (const engine::Template* panel = playerRenderPanelPrefab.Get())
    playerRenderPanel = engine::Instantiate(GetScene(), *panel, nullptr, nullptr);
}

void UI_SkinShop::LateTick() {
  engine::RawImage* preview = playerPreview.Get();
  engine::GameObject* panel = playerRenderPanel.Get();
  const UI_PlayerRenderPanel* render = panel ? panel->GetComponent<UI_PlayerRenderPanel>() : nullptr;
  if (!preview) return;
  // The picture belongs to the renderer of the moment, so it is asked for every frame.
  preview->texture = render && render->Picture() ? render->Picture()->Texture() : nullptr;
}

void UI_SkinShop::OnDestroyed() {
  // The preview lets go of the picture before the panel that holds it is destroyed.
  if (engine::RawImage* preview = playerPreview.Get()) preview->texture = nullptr;
  if (engine::GameObject* panel = playerRenderPanel.Get()) GetScene().Destroy(panel);
}

void UI_SkinShop::SpawnChests(const std::vector<std::shared_ptr<IShopPrize>>& prizes) {
  const engine::Template* chest = chestPrefab.Get();
  engine::GameObject* content = chestsContent.Get();
  if (!chest || !content) {
    engine::Log::Error("The chest panel has no chest template or no row to put chests in");
    return;
  }
  for (const auto& prize : prizes) {
    engine::GameObject* made = engine::Instantiate(*chest, content);
    UI_PrizeChest* prizeChest = made ? made->GetComponent<UI_PrizeChest>() : nullptr;
    // An object without the chest component is passed over, so the row can hold fewer chests than
    // there are prizes.
    if (!prizeChest) continue;
    prizeChest->SetPrize(prize);
    prizeChest->SetOpenType(OpenType::Free);
    // The list is not cleared first, so another call adds to the chests already there.
    chests.push_back(prizeChest);
  }
}

void UI_SkinShop::UpdateOpenType(OpenType openType) {
  // Open chests are left out, so a change of type touches only those still closed.
  for (const auto& ref : chests)
    if (UI_PrizeChest* chest = ref.Get(); chest && !chest->isOpen) chest->SetOpenType(openType);
}

void UI_SkinShop::ShowBestPrize(const std::vector<std::shared_ptr<IShopPrize>>& prizes) {
  engine::Image* icon = bestPrizeIcon.Get();
  if (!icon) return;
  // The first skin with data wins: for 100 coins, a skin and 300 coins, the first is skipped, the
  // second sets the icon and the third is not looked at. With no such skin the icon stays
  // unchanged.
  for (const auto& prize : prizes) {
    const auto* skinPrize = dynamic_cast<const SkinShopPrize*>(prize.get());
    const Skins::SkinData* skin = skinPrize ? skinPrize->SkinData() : nullptr;
    if (!skin) continue;
    icon->sprite = engine::UiSprite::Named(skin->unlockedIcon);
    return;
  }
}

bool UI_SkinShop::AllChestsOpen() const {
  // A chest that no longer exists does not count as closed, so an empty row gives true.
  for (const auto& ref : chests)
    if (const UI_PrizeChest* chest = ref.Get(); chest && !chest->isOpen) return false;
  return true;
}

}  // namespace SkinsShop
