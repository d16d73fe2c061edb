/*
 * Tells the component registry which UI types exist and which of their members go by a name.
 * RegisterScreenComponents is the way in: it hands one registry by reference to the two local
 * helpers, which describe panel types, and then to the registration function of each UI area. An
 * entry pairs a string with a member pointer, so the compiler can check the member but not the
 * string. No state is kept here between calls; the results live in the registry.
 */
#include "ui/UiRegistration.h"

#include "engine/data/ComponentRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/achievements/AchievementsUiRegistration.h"
#include "ui/chests/ChestsRegistration.h"
#include "ui/devtools/DevtoolsUiRegistration.h"
#include "ui/discount/DiscountRegistration.h"
#include "ui/extramoney/ExtraMoneyRegistration.h"
#include "ui/gym/GymUiRegistration.h"
#include "ui/houseads/HouseAdsUiRegistration.h"
#include "ui/hud/HudRegistration.h"
#include "ui/intro/IntroRegistration.h"
#include "ui/levels/LevelsRegistration.h"
#include "ui/menu/MenuRegistration.h"
#include "ui/modes/ModesRegistration.h"
#include "ui/options/OptionsRegistration.h"
#include "ui/outfits/OutfitsRegistration.h"
#include "ui/panels/CanvasPanelAnimation.h"
#include "ui/panels/EndPanelsRegistration.h"
#include "ui/panels/HostagesModeUnlockedPanelController.h"
#include "ui/panels/ModeUnlockedFactory.h"
#include "ui/panels/ModeUnlockedPanelController.h"
#include "ui/panels/PopUpPanelAnimator.h"
#include "ui/panels/SmallPanelBehavior.h"
#include "ui/panels/UI_FoldoutPanel.h"
#include "ui/promo/PromoUiRegistration.h"
#include "ui/screen/ScreenRegistration.h"
#include "ui/shop/ShopRegistration.h"
#include "ui/skinoffer/SkinOfferRegistration.h"
#include "ui/sparehud/SpareHudRegistration.h"
#include "ui/tutorial/TutorialRegistration.h"
#include "ui/widgets/WidgetsRegistration.h"

namespace {

// Each type is described in one chain: Register gives its name, and the Field and Operation calls
// that follow add to that same entry. Renaming a member in its class stops the build here, while a
// changed string still compiles, so a string has to change together with whatever refers to it.
void RegisterPanelKit(engine::ComponentRegistry& registry) {
  // The strings follow the members' spelling letter for letter, as in "hidedAnchoredPosition" and
  // "OnPanelHided", and anything that looks them up needs that same spelling. Taking these
  // pointers also needs access to the members, so making one private would break this function
  // unless it were a friend.
  registry.Register<CanvasPanelAnimation>("CanvasPanelAnimation")
      .Field("content", &CanvasPanelAnimation::content)
      .Field("visibleAnchoredPosition", &CanvasPanelAnimation::visibleAnchoredPosition)
      .Field("hidedAnchoredPosition", &CanvasPanelAnimation::hidedAnchoredPosition)
      .Field("fadeInEaseType", &CanvasPanelAnimation::fadeInEaseType)
      .Field("fadeOutEaseType", &CanvasPanelAnimation::fadeOutEaseType)
      .Field("visibleOnStart", &CanvasPanelAnimation::visibleOnStart)
      .Field("showOnStart", &CanvasPanelAnimation::showOnStart)
      .Field("destroyOnHide", &CanvasPanelAnimation::destroyOnHide)
      .Field("animationTime", &CanvasPanelAnimation::animationTime)
      .Field("delay", &CanvasPanelAnimation::delay)
      .Field("alphaAnimationScale", &CanvasPanelAnimation::alphaAnimationScale)
      .Field("minimalAnimationScale", &CanvasPanelAnimation::minimalAnimationScale)
      .Field("maximalAnimationScale", &CanvasPanelAnimation::maximalAnimationScale)
      .Field("ignoreTimeScale", &CanvasPanelAnimation::ignoreTimeScale)
      .Operation("FadeIn", &CanvasPanelAnimation::FadeIn)
      .Operation("FadeOut", &CanvasPanelAnimation::FadeOut)
      .Operation("SetAnimationProgress", &CanvasPanelAnimation::SetAnimationProgress)
      .Operation("OnPanelHided", &CanvasPanelAnimation::OnPanelHided)
      .Operation("SetInteractable", &CanvasPanelAnimation::SetInteractable);
  // The tween steps are listed beside Open and Close, so they have registered names too. Treat
  // them as part of what the type offers when renaming them or changing their parameters, rather
  // than as inner details of the animation.
  registry.Register<SmallPanelBehavior>("SmallPanelBehavior")
      .Field("closeType", &SmallPanelBehavior::closeType)
      .Field("backgroundImage", &SmallPanelBehavior::backgroundImage)
      .Field("panelTransform", &SmallPanelBehavior::panelTransform)
      .Operation("Open", &SmallPanelBehavior::Open)
      .Operation("Close", &SmallPanelBehavior::Close)
      .Operation("OnBackAction", &SmallPanelBehavior::OnBackAction)
      .Operation("OnDarkenTween", &SmallPanelBehavior::OnDarkenTween)
      .Operation("OnPoppingTween", &SmallPanelBehavior::OnPoppingTween)
      .Operation("OnPanelPopOutCompleted", &SmallPanelBehavior::OnPanelPopOutCompleted);
  // Member names need to be distinct only within one type's chain: panelTransform appears here and
  // in SmallPanelBehavior, each time with a pointer into its own class. When copying a line
  // between chains, change the class in the pointer as well as the string.
  registry.Register<PopUpPanelAnimator>("PopUpPanelAnimator")
      .Field("exitButtonTransform", &PopUpPanelAnimator::exitButtonTransform)
      .Field("panelTransform", &PopUpPanelAnimator::panelTransform)
      .Field("panelContentTransform", &PopUpPanelAnimator::panelContentTransform)
      .Field("backgroundTransform", &PopUpPanelAnimator::backgroundTransform)
      .Field("panelStartingPos", &PopUpPanelAnimator::panelStartingPos)
      .Operation("SetStartingValues", &PopUpPanelAnimator::SetStartingValues)
      .Operation("AppearPopUp", &PopUpPanelAnimator::AppearPopUp)
      .Operation("DisappearPopUp", &PopUpPanelAnimator::DisappearPopUp)
      .Operation("FadingShadowTween", &PopUpPanelAnimator::FadingShadowTween)
      .Operation("SlidingTween", &PopUpPanelAnimator::SlidingTween)
      .Operation("ExtendingTween", &PopUpPanelAnimator::ExtendingTween)
      .Operation("PoppingExitButtonTween", &PopUpPanelAnimator::PoppingExitButtonTween);
  // Capitals differ between members here, UnfoldedPanelSize beside animationTime, and the strings
  // keep each one as declared.
  registry.Register<UI_FoldoutPanel>("UI_FoldoutPanel")
      .Field("UnfoldedPanelSize", &UI_FoldoutPanel::UnfoldedPanelSize)
      .Field("FoldedPanelSize", &UI_FoldoutPanel::FoldedPanelSize)
      .Field("animationTime", &UI_FoldoutPanel::animationTime)
      .Field("foldRectTransform", &UI_FoldoutPanel::foldRectTransform)
      .Operation("UnfoldPanel", &UI_FoldoutPanel::UnfoldPanel)
      .Operation("FoldPanel", &UI_FoldoutPanel::FoldPanel)
      .Operation("SetFold", &UI_FoldoutPanel::SetFold);
}

// Covers the panels for unlocked modes. The nested ModeUnlockedPanel goes in through Record, the
// other three types through Register, and the nested type is described before the factory that
// encloses it.
void RegisterModeUnlockedPanels(engine::ComponentRegistry& registry) {
  registry.Record<ModeUnlockedFactory::ModeUnlockedPanel>("ModeUnlockedPanel")
      .Field("mode", &ModeUnlockedFactory::ModeUnlockedPanel::mode)
      .Field("panelPrefab", &ModeUnlockedFactory::ModeUnlockedPanel::panelPrefab);
  // The chain ends after one field, so this entry gives the factory no operation that could be
  // called by name.
  registry.Register<ModeUnlockedFactory>("ModeUnlockedFactory").Field("panels", &ModeUnlockedFactory::panels);
  registry.Register<ModeUnlockedPanelController>("ModeUnlockedPanelController")
      .Field("gameMode", &ModeUnlockedPanelController::gameMode)
      .Operation("OnGoToModeButtonPressed", &ModeUnlockedPanelController::OnGoToModeButtonPressed)
      .Operation("OnBackAction", &ModeUnlockedPanelController::OnBackAction);
  // This controller has a chain of its own. The gameMode field and OnBackAction from the entry
  // above are not listed in it, so a member wanted under this type's name has to be added here.
  registry.Register<HostagesModeUnlockedPanelController>("HostagesModeUnlockedPanelController")
      .Field("backgroundImage", &HostagesModeUnlockedPanelController::backgroundImage)
      .Field("tutorialPanel", &HostagesModeUnlockedPanelController::tutorialPanel)
      .Operation("OnSaveHostagesButtonPressed",
                 &HostagesModeUnlockedPanelController::OnSaveHostagesButtonPressed)
      .Operation("OnCloseButtonPressed", &HostagesModeUnlockedPanelController::OnCloseButtonPressed)
      .Operation("FadeInBackground", &HostagesModeUnlockedPanelController::FadeInBackground)
      .Operation("FadeOutBackground", &HostagesModeUnlockedPanelController::FadeOutBackground)
      .Operation("AppearPanel", &HostagesModeUnlockedPanelController::AppearPanel)
      .Operation("DisappearPanel", &HostagesModeUnlockedPanelController::DisappearPanel)
      .Operation("FadeBackgroundTween", &HostagesModeUnlockedPanelController::FadeBackgroundTween)
      .Operation("PanelTween", &HostagesModeUnlockedPanelController::PanelTween)
      .Operation("DestroyPanel", &HostagesModeUnlockedPanelController::DestroyPanel);
}

}  // namespace

// This is the one function here that other sources can link to, as the helpers sit in an unnamed
// namespace. A new UI area needs its header included above and a call in this list; leaving out
// the call still compiles, but this function then adds none of that area's types. Nothing is
// returned, so a caller cannot learn from a result whether an entry was accepted.
void RegisterScreenComponents(engine::ComponentRegistry& registry) {
  RegisterPanelKit(registry);
  RegisterModeUnlockedPanels(registry);
  // From here on the calls go to functions outside this source, one for each UI area. They all
  // fill the same registry, so type names chosen in separate areas end up side by side and should
  // stay distinct.
  RegisterHudComponents(registry);
  RegisterChestComponents(registry);
  RegisterEndPanelComponents(registry);
  RegisterOutfitsComponents(registry);
  RegisterShopComponents(registry);
  RegisterModesComponents(registry);
  RegisterLevelsComponents(registry);
  RegisterMenuComponents(registry);
  RegisterIntroComponents(registry);
  RegisterScreenLayoutComponents(registry);
  RegisterOptionsComponents(registry);
  RegisterTutorialComponents(registry);
  RegisterGymUiComponents(registry);
  RegisterWidgetsComponents(registry);
  RegisterAchievementsUiComponents(registry);
  RegisterHouseAdsUiComponents(registry);
  RegisterDiscountComponents(registry);
  RegisterExtraMoneyComponents(registry);
  RegisterSkinOfferComponents(registry);
  RegisterSpareHudComponents(registry);
  RegisterPromoUiComponents(registry);
  RegisterDevtoolsUiComponents(registry);
}
