/*
 * Makes the skin components known to the registry: the outfits panel, the button it creates for
 * each skin, the two buttons that lead to skins, and the notch adjustment. Each Register call
 * opens a type, and the Field and Operation calls chained to it bind members of that type to
 * string names. What a component finds or works out for itself at run time is left unbound.
 */
#include "ui/outfits/OutfitsRegistration.h"

#include "engine/data/ComponentRegistry.h"
#include "ui/outfits/SkinsButton.h"
#include "ui/outfits/UI_OutfitButton.h"
#include "ui/outfits/UI_OutfitsPanel.h"

void RegisterOutfitsComponents(engine::ComponentRegistry& registry) {
  using namespace Skins;
  // panelAnimation and _buttons need no binding: OnCreate looks up the animation on the panel's
  // own object, and SpawnButtons fills the list.
  registry.Register<UI_OutfitsPanel>("UI_OutfitsPanel")
      .Field("contentRect", &UI_OutfitsPanel::contentRect)
      .Field("outfitButtonPrefab", &UI_OutfitsPanel::outfitButtonPrefab)
      .Operation("OnBackAction", &UI_OutfitsPanel::OnBackAction);
  // Many of the sprites and colours come in pairs, one for a skin the player can afford and one
  // for a skin that costs too much; InitPricePanel picks between them. skinData is not bound, as
  // Initialize supplies it after the button is made, and until then Refresh and a press do
  // nothing.
  registry.Register<UI_OutfitButton>("UI_OutfitButton")
      .Field("questionMarkImage", &UI_OutfitButton::questionMarkImage)
      .Field("backgroundImage", &UI_OutfitButton::backgroundImage)
      .Field("iconImage", &UI_OutfitButton::iconImage)
      .Field("coinImage", &UI_OutfitButton::coinImage)
      .Field("button", &UI_OutfitButton::button)
      .Field("pricePanel", &UI_OutfitButton::pricePanel)
      .Field("priceText", &UI_OutfitButton::priceText)
      .Field("notEnoughMoneyBackground", &UI_OutfitButton::notEnoughMoneyBackground)
      .Field("lockedBackground", &UI_OutfitButton::lockedBackground)
      .Field("unlockedBackground", &UI_OutfitButton::unlockedBackground)
      .Field("activeBackground", &UI_OutfitButton::activeBackground)
      .Field("enoughMoneyPriceBack", &UI_OutfitButton::enoughMoneyPriceBack)
      .Field("lackMoneyPriceBack", &UI_OutfitButton::lackMoneyPriceBack)
      .Field("coinNormal", &UI_OutfitButton::coinNormal)
      .Field("coinGrey", &UI_OutfitButton::coinGrey)
      .Field("skinPreviewLockedEnoughMoney", &UI_OutfitButton::skinPreviewLockedEnoughMoney)
      .Field("skinPreviewLockedLackMoney", &UI_OutfitButton::skinPreviewLockedLackMoney)
      .Field("priceTextEnoughMoney", &UI_OutfitButton::priceTextEnoughMoney)
      .Field("priceTextLackMoney", &UI_OutfitButton::priceTextLackMoney)
      .Field("questionMarkEnoughMoney", &UI_OutfitButton::questionMarkEnoughMoney)
      .Field("questionMarkLackMoney", &UI_OutfitButton::questionMarkLackMoney)
      .Operation("OnOutfitSelected", &UI_OutfitButton::OnOutfitSelected)
      .Operation("Refresh", &UI_OutfitButton::Refresh)
      .Operation("SetActive", &UI_OutfitButton::SetActive)
      .Operation("SetInactive", &UI_OutfitButton::SetInactive)
      .Operation("InitPricePanel", &UI_OutfitButton::InitPricePanel);
  registry.Register<SkinsButton>("SkinsButton")
      .Field("buttonTransform", &SkinsButton::buttonTransform)
      .Field("SkinsCountText", &SkinsButton::SkinsCountText)
      .Operation("OnButtonPressed", &SkinsButton::OnButtonPressed)
      .Operation("ShakeButton", &SkinsButton::ShakeButton)
      .Operation("UpdateSkinsAmount", &SkinsButton::UpdateSkinsAmount);
  registry.Register<SkinsButtonMainMenu>("SkinsButtonMainMenu")
      .Field("skinsCount", &SkinsButtonMainMenu::skinsCount)
      .Operation("OnSkinsButtonPressed", &SkinsButtonMainMenu::OnSkinsButtonPressed);
  // Registered by name alone: it has no fields to set, and its work is done in OnCreate.
  registry.Register<SkinsPanelCloseButtonNotchAdjustment>("SkinsPanelCloseButtonNotchAdjustment");
}
