/*
 * Registers the chest shop's types under text names, tying each listed field and operation to a
 * member pointer. The strings are separate from the C++ names, so renaming a member changes the
 * pointer but need not change the string. Members left out here, such as the class-wide
 * _showingRewarded flag, are not reachable through these registrations.
 */
#include "ui/chests/ChestsRegistration.h"

#include "engine/data/ComponentRegistry.h"
#include "ui/chests/SkinsShop.h"
#include "ui/chests/SkinsShopData.h"
#include "ui/chests/UI_ChestPrize.h"
#include "ui/chests/UI_PlayerRenderPanel.h"
#include "ui/chests/UI_PrizeChest.h"
#include "ui/chests/UI_SkinShop.h"

void RegisterChestComponents(engine::ComponentRegistry& registry) {
  using namespace SkinsShop;
  // Entered as a record, unlike the components below: it holds the list of coin amounts from which
  // SkinsShop makes its coin prizes.
  registry.Record<SkinsShopData>("SkinsShop.SkinsShopData").Field("coinsPrizes", &SkinsShopData::coinsPrizes);
  // The namespace and the class share a name, and the using directive makes both visible, so the
  // class needs its full path from the global scope.
  registry.Register<::SkinsShop::SkinsShop>("SkinsShop.SkinsShop")
      .Field("skinsShopData", &::SkinsShop::SkinsShop::skinsShopData)
      .Field("skinShopUI", &::SkinsShop::SkinsShop::skinShopUI)
      .Field("coinsAudio", &::SkinsShop::SkinsShop::coinsAudio)
      .Field("skinsAudio", &::SkinsShop::SkinsShop::skinsAudio)
      .Operation("CloseShop", &::SkinsShop::SkinsShop::CloseShop);
  // Fields only. The effect animator listed here is the one SkinsShop triggers when a chest gives
  // a skin.
  registry.Register<UI_SkinShop>("SkinsShop.UI_SkinShop")
      .Field("chestsContent", &UI_SkinShop::chestsContent)
      .Field("chestPrefab", &UI_SkinShop::chestPrefab)
      .Field("skinChangeEffectAnimator", &UI_SkinShop::skinChangeEffectAnimator)
      .Field("bestPrizeIcon", &UI_SkinShop::bestPrizeIcon)
      .Field("playerRenderPanelPrefab", &UI_SkinShop::playerRenderPanelPrefab)
      .Field("playerPreview", &UI_SkinShop::playerPreview);
  // Besides its fields, this type offers three operations by name: the press and two animation
  // calls. Their strings must stay equal to whatever refers to them.
  registry.Register<UI_PrizeChest>("SkinsShop.UI_PrizeChest")
      .Field("lockedChest", &UI_PrizeChest::lockedChest)
      .Field("lockedChestAdsPrice", &UI_PrizeChest::lockedChestAdsPrice)
      .Field("openingChest", &UI_PrizeChest::openingChest)
      .Field("chestPrize", &UI_PrizeChest::chestPrize)
      .Field("adChestIcons", &UI_PrizeChest::adChestIcons)
      .Field("adChestText", &UI_PrizeChest::adChestText)
      .Field("spritesToGreyOutIfAdNotReady", &UI_PrizeChest::spritesToGreyOutIfAdNotReady)
      .Field("textToGreyOutIfAdNotReady", &UI_PrizeChest::textToGreyOutIfAdNotReady)
      .Field("minBounceScale", &UI_PrizeChest::minBounceScale)
      .Field("maxBounceScale", &UI_PrizeChest::maxBounceScale)
      .Field("bouncingTime", &UI_PrizeChest::bouncingTime)
      .Field("bouncingEaseType", &UI_PrizeChest::bouncingEaseType)
      .Operation("OnChestPressed", &UI_PrizeChest::OnChestPressed)
      .Operation("BouncingAnimation", &UI_PrizeChest::BouncingAnimation)
      .Operation("RefreshAnimation", &UI_PrizeChest::RefreshAnimation);
  registry.Register<UI_ChestPrize>("SkinsShop.UI_ChestPrize")
      .Field("coinsPrize", &UI_ChestPrize::coinsPrize)
      .Field("skinsPrize", &UI_ChestPrize::skinsPrize)
      .Field("skinIconImage", &UI_ChestPrize::skinIconImage)
      .Field("coinsAmountText", &UI_ChestPrize::coinsAmountText);
  // The texture's width and height are registered as separate fields, so each can be set without
  // the other.
  registry.Register<UI_PlayerRenderPanel>("SkinsShop.UI_PlayerRenderPanel")
      .Field("renderCamera", &UI_PlayerRenderPanel::renderCamera)
      .Field("textureWidth", &UI_PlayerRenderPanel::textureWidth)
      .Field("textureHeight", &UI_PlayerRenderPanel::textureHeight);
}
