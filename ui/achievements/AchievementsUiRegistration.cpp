/*
 * Describes the achievements components to the component registry: the string that stands for each
 * type, the members a template may fill in and the methods an event may call by name. Every entry
 * pairs a string with a member pointer, so the compiler checks the member but not the spelling of
 * the string. One public function runs four file-local helpers, which share nothing but the
 * registry handed to them.
 */
#include "ui/achievements/AchievementsUiRegistration.h"

#include "engine/data/ComponentRegistry.h"
#include "ui/achievements/AchievementPanelNotchAdjustment.h"
#include "ui/achievements/AchievmentsButton.h"
#include "ui/achievements/TrophiesPanelController.h"
#include "ui/achievements/UI_AchievementElementController.h"
#include "ui/achievements/UI_AchievementPanelController.h"
#include "ui/achievements/UI_AchievementUnlocked.h"
#include "ui/achievements/UI_AchievmentElementAnimation.h"
#include "ui/achievements/UI_CabinetController.h"
#include "ui/achievements/UI_CabinetInfoPanelController.h"
#include "ui/achievements/UI_CabinetRewardPanelController.h"

namespace {

// Each alias shortens one class name for the chain that follows it, so an alias and its chain have
// to be changed together.
void RegisterPanel(engine::ComponentRegistry& registry) {
  using P = UI_AchievementPanelController;
  // The string, not the C++ identifier, is what a template is matched by. A member can be renamed
  // in the class while its string stays; changing the string cuts off the values and event
  // bindings that templates hold under the old one. A member added to the class stays out of a
  // template's reach until it gets an entry here.
  registry.Register<P>("UI_AchievementPanelController")
      .Field("AchievementsLayoutGroup", &P::AchievementsLayoutGroup)
      .Field("scroll", &P::scroll)
      .Field("ShadowPanel", &P::ShadowPanel)
      .Field("ScalableContent", &P::ScalableContent)
      .Field("TopPanel", &P::TopPanel)
      .Field("SmallCabinetPrefab", &P::SmallCabinetPrefab)
      .Field("BigCabinetPrefab", &P::BigCabinetPrefab)
      .Field("UnlockedElementPrefab", &P::UnlockedElementPrefab)
      .Field("LockedElementPrefab", &P::LockedElementPrefab)
      .Field("InProgressElementPrefab", &P::InProgressElementPrefab)
      .Field("EveryAchievementUnlockedPrefab", &P::EveryAchievementUnlockedPrefab)
      .Field("TabItem_0", &P::TabItem_0)
      .Field("TabItem_1", &P::TabItem_1)
      .Field("TabItemText_0", &P::TabItemText_0)
      .Field("TabItemText_1", &P::TabItemText_1)
      .Field("AchievementProgress", &P::AchievementProgress)
      .Field("activeSprite", &P::activeSprite)
      .Field("inactiveSprite", &P::inactiveSprite)
      .Field("activeColor", &P::activeColor)
      .Field("inactiveColor", &P::inactiveColor)
      .Operation("OnTabPressed", &P::OnTabPressed)
      .Operation("ScrollViewMoved", &P::ScrollViewMoved)
      .Operation("OnBackAction", &P::OnBackAction);
  // Has no fields because its shift is a compile-time constant and all its work happens in
  // OnCreate. It is still registered, so that a template can attach it by name.
  registry.Register<AchievementPanelNotchAdjustment>("AchievementPanelNotchAdjustment");
  using E = UI_AchievementElementController;
  // OnRewardClaim is the one operation listed, so it is the one method of this class that an event
  // can bind to by name.
  registry.Register<E>("UI_AchievementElementController")
      .Field("panelAnimation", &E::panelAnimation)
      .Field("TrophyImage", &E::TrophyImage)
      .Field("AchievementName", &E::AchievementName)
      .Field("AchievementDescription", &E::AchievementDescription)
      .Field("ProgressSlider", &E::ProgressSlider)
      .Field("ProgressText", &E::ProgressText)
      .Field("CoinsAmount", &E::CoinsAmount)
      .Field("ClaimButton", &E::ClaimButton)
      .Field("defaultButtonSprite", &E::defaultButtonSprite)
      .Field("pressedButtonSprite", &E::pressedButtonSprite)
      .Field("lockedButtonSprite", &E::lockedButtonSprite)
      .Field("TrophyClaimSound", &E::TrophyClaimSound)
      .Operation("OnRewardClaim", &E::OnRewardClaim);
  using A = UI_AchievmentElementAnimation;
  // This name is spelled "Achievment", while the two types above use "Achievement". Both spellings
  // are part of the names templates rely on, so correcting one here alone would break the match.
  // Delays and durations are exposed in pairs for sliding, scaling and flying, which lets the
  // timing be tuned without a rebuild. With no operation listed, an event cannot start this
  // component by name.
  registry.Register<A>("UI_AchievmentElementAnimation")
      .Field("SlidingDelay", &A::SlidingDelay)
      .Field("SlidingTime", &A::SlidingTime)
      .Field("ScalingDelay", &A::ScalingDelay)
      .Field("ScalingTime", &A::ScalingTime)
      .Field("FlyingDelay", &A::FlyingDelay)
      .Field("FlyingTime", &A::FlyingTime)
      .Field("PanelRT", &A::PanelRT)
      .Field("ScalableContentRT", &A::ScalableContentRT)
      .Field("TrophyRT", &A::TrophyRT);
}

void RegisterCabinets(engine::ComponentRegistry& registry) {
  // UI_TrophySlot has no include under its own name above; its declaration arrives through one of
  // the other headers, so pruning those includes can break this entry.
  registry.Register<UI_TrophySlot>("UI_TrophySlot")
      .Field("SlotImage", &UI_TrophySlot::SlotImage)
      .Field("WoodenSlotColor", &UI_TrophySlot::WoodenSlotColor)
      .Field("SteelSlotColor", &UI_TrophySlot::SteelSlotColor);
  using C = UI_CabinetController;
  // Front sprites, progress backgrounds and holder colours are each listed for wood, steel, white
  // and red, while the back has just two sprites. A finish added to the class needs an entry in
  // each group that gains a member, or templates cannot set it. Strings follow the members' own
  // letter case, which is mixed here: cabinetInfoPanelPrefab starts small, TrophySlotPrefab with a
  // capital.
  registry.Register<C>("UI_CabinetController")
      .Field("FrontImage", &C::FrontImage)
      .Field("BackImage", &C::BackImage)
      .Field("RewardHolder", &C::RewardHolder)
      .Field("RewardImage", &C::RewardImage)
      .Field("InfoButtonImage", &C::InfoButtonImage)
      .Field("ProgressRT", &C::ProgressRT)
      .Field("ClaimRT", &C::ClaimRT)
      .Field("TrophySlotPrefab", &C::TrophySlotPrefab)
      .Field("TrophiesHolder", &C::TrophiesHolder)
      .Field("CabinetLabel", &C::CabinetLabel)
      .Field("FrontSpriteWooden", &C::FrontSpriteWooden)
      .Field("FrontSpriteSteel", &C::FrontSpriteSteel)
      .Field("FrontSpriteWhite", &C::FrontSpriteWhite)
      .Field("FrontSpriteRed", &C::FrontSpriteRed)
      .Field("BackSpriteWooden", &C::BackSpriteWooden)
      .Field("BackSpriteWhiteRedSteel", &C::BackSpriteWhiteRedSteel)
      .Field("disabledInfoButton", &C::disabledInfoButton)
      .Field("enabledInfoButton", &C::enabledInfoButton)
      .Field("ProgressSlider", &C::ProgressSlider)
      .Field("FillImage", &C::FillImage)
      .Field("ProgressBackground", &C::ProgressBackground)
      .Field("ProgressText", &C::ProgressText)
      .Field("CompleteProgressFill", &C::CompleteProgressFill)
      .Field("ProgressBackgroundColorWhite", &C::ProgressBackgroundColorWhite)
      .Field("ProgressBackgroundColorRed", &C::ProgressBackgroundColorRed)
      .Field("ProgressBackgroundColorSteel", &C::ProgressBackgroundColorSteel)
      .Field("ProgressBackgroundColorWood", &C::ProgressBackgroundColorWood)
      .Field("BasicProgressFillColor", &C::BasicProgressFillColor)
      .Field("CompleteProgressFillColor", &C::CompleteProgressFillColor)
      .Field("RewardClaimedTextColor", &C::RewardClaimedTextColor)
      .Field("SteelHolderColor", &C::SteelHolderColor)
      .Field("RedHolderColor", &C::RedHolderColor)
      .Field("WhiteHolderColor", &C::WhiteHolderColor)
      .Field("WoodHolderColor", &C::WoodHolderColor)
      .Field("cabinetInfoPanelPrefab", &C::cabinetInfoPanelPrefab)
      .Field("cabinetRewardPanelPrefab", &C::cabinetRewardPanelPrefab)
      .Operation("OnInfoPressed", &C::OnInfoPressed)
      .Operation("OnClaimPressed", &C::OnClaimPressed);
  using I = UI_CabinetInfoPanelController;
  // Closing is exposed under two names, so a template can bind either the close button's handler
  // or the back action.
  registry.Register<I>("UI_CabinetInfoPanelController")
      .Field("achievementPreviewPrefab", &I::achievementPreviewPrefab)
      .Field("cabinetName", &I::cabinetName)
      .Field("scrollListTransform", &I::scrollListTransform)
      .Field("listOfAchievementsTransform", &I::listOfAchievementsTransform)
      .Operation("OnCloseButtonPressed", &I::OnCloseButtonPressed)
      .Operation("OnBackAction", &I::OnBackAction);
  using R = UI_CabinetRewardPanelController;
  // ResetAnimationState and the two tween methods are listed beside the button handlers. A search
  // for C++ callers is therefore not enough to show that they are unused, since a template may
  // bind them by name.
  registry.Register<R>("UI_CabinetRewardPanelController")
      .Field("skinPreviewImage", &R::skinPreviewImage)
      .Field("cabinetCompletedText", &R::cabinetCompletedText)
      .Field("backgroundColorImage", &R::backgroundColorImage)
      .Field("skinName", &R::skinName)
      .Field("mainContent", &R::mainContent)
      .Field("claimButton", &R::claimButton)
      .Operation("OnPutOnSkinButtonPressed", &R::OnPutOnSkinButtonPressed)
      .Operation("OnCloseButtonPressed", &R::OnCloseButtonPressed)
      .Operation("OnBackAction", &R::OnBackAction)
      .Operation("ResetAnimationState", &R::ResetAnimationState)
      .Operation("PanelTween", &R::PanelTween)
      .Operation("BackgroundColorTween", &R::BackgroundColorTween);
}

// Two types with no members in common share this helper; the order of their chains does not
// matter.
void RegisterPopUpAndButton(engine::ComponentRegistry& registry) {
  using U = UI_AchievementUnlocked;
  // All six timings are template fields, so the pace of the pop-up is data and the class has to
  // work with whatever values are supplied.
  registry.Register<U>("UI_AchievementUnlocked")
      .Field("achievementImage", &U::achievementImage)
      .Field("achievementPanel", &U::achievementPanel)
      .Field("unlockedText", &U::unlockedText)
      .Field("achievementNameText", &U::achievementNameText)
      .Field("slideInTime", &U::slideInTime)
      .Field("imageDropDownTime", &U::imageDropDownTime)
      .Field("unlockedTextWait", &U::unlockedTextWait)
      .Field("nameTextWait", &U::nameTextWait)
      .Field("textFadeTime", &U::textFadeTime)
      .Field("slideOutTime", &U::slideOutTime)
      .Operation("StartAchievementAnimation", &U::StartAchievementAnimation)
      .Operation("TestAnim", &U::TestAnim);
  using B = AchievmentsButton;
  // rotateSpinner is left out because it is run-time state, switched by the show and hide
  // operations. The two refresh methods are left out as well: the button hooks them to the
  // achievements manager's notifications itself, so no template binding is needed.
  registry.Register<B>("AchievmentsButton")
      .Field("achievementPanelPrefab", &B::achievementPanelPrefab)
      .Field("AchievmentsCountText", &B::AchievmentsCountText)
      .Field("spinner", &B::spinner)
      .Operation("OnButtonPressed", &B::OnButtonPressed)
      .Operation("ShowSpinnerAndHideNumbers", &B::ShowSpinnerAndHideNumbers)
      .Operation("HideSpinnerAndShowNumbers", &B::HideSpinnerAndShowNumbers);
}

// The three classes registered here are all declared in TrophiesPanelController.h.
void RegisterTrophies(engine::ComponentRegistry& registry) {
  using T = TrophiesPanelController;
  // The mask positions, the header offset and the manager handle have no entries because OnCreate
  // works them out. descriptionAchievemrntImage repeats the member's odd spelling, and templates
  // have to use it in exactly that form. OnBackAction can be reached in two ways: by name from an
  // event, and through BackManager, with which the panel registers itself.
  registry.Register<T>("TrophiesPanelController")
      .Field("achievementsProgressText", &T::achievementsProgressText)
      .Field("shelfPrefab", &T::shelfPrefab)
      .Field("shelfsHolder", &T::shelfsHolder)
      .Field("categoryPlate", &T::categoryPlate)
      .Field("descriptionPanel", &T::descriptionPanel)
      .Field("titleText", &T::titleText)
      .Field("descriptionText", &T::descriptionText)
      .Field("descriptionAchievemrntImage", &T::descriptionAchievemrntImage)
      .Field("getSkinPanelObject", &T::getSkinPanelObject)
      .Field("maskTransform", &T::maskTransform)
      .Field("headerTransform", &T::headerTransform)
      .Operation("ClosePanel", &T::ClosePanel)
      .Operation("CloseAchievementDescription", &T::CloseAchievementDescription)
      .Operation("OpenGetSkinPanel", &T::OpenGetSkinPanel)
      .Operation("CloseSkinPanel", &T::CloseSkinPanel)
      .Operation("SetSkin", &T::SetSkin)
      .Operation("OnBackAction", &T::OnBackAction);
  // Needs no fields, since a shelf collects its buttons from its own children in OnCreate.
  registry.Register<TrophiesShelf>("TrophiesShelf");
  // Only the percentage label comes from the template: the image is looked up in OnCreate and the
  // controller is set when the panel fills its shelves. A button's press must be bound to
  // ShowDescription, as no C++ code in these classes calls it.
  registry.Register<TrophyButton>("TrophyButton")
      .Field("percentText", &TrophyButton::percentText)
      .Operation("ShowDescription", &TrophyButton::ShowDescription);
}

}  // namespace

// The helpers sit in an unnamed namespace, so this is their only way in, and a new helper has no
// effect until it is called here.
void RegisterAchievementsUiComponents(engine::ComponentRegistry& registry) {
  RegisterPanel(registry);
  RegisterCabinets(registry);
  RegisterPopUpAndButton(registry);
  RegisterTrophies(registry);
}
