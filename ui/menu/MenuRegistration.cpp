/*
 * Publishes the menu's components to the engine's component registry under string names, so that
 * their fields and methods can be reached by name. RegisterMenuComponents is the one function
 * visible outside; it runs two local helpers, one for the main menu, top bar and money panel, the
 * other for the mode panel, its buttons and the star counter. Each chain starts with Register,
 * which fixes the component type, and the Field and Operation calls after it pair a name with a
 * member pointer.
 */
#include "ui/menu/MenuRegistration.h"

#include "engine/data/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/menu/GameModePanelButton.h"
#include "ui/menu/GameModePanelController.h"
#include "ui/menu/MainMenuController.h"
#include "ui/menu/ModeStarsCounter.h"
#include "ui/menu/MoneyPanelController.h"
#include "ui/menu/TopMenuBehaviour.h"
#include "ui/modes/UI_ScrollElement.h"

namespace {

// The strings and the members are tied together only by hand. Renaming a member breaks the build
// here, while changing a string still compiles and simply drops the old name. Keep the spellings
// as they are, achievmentsButton included, unless whatever uses the names changes with them.
void RegisterMainMenu(engine::ComponentRegistry& r) {
  using Menu = MainMenuController;
  // The member pointers are taken from outside the class, so everything listed must be public. A
  // method that gained an overload would need a cast here to say which one is meant.
  r.Register<Menu>("MainMenuController")
      .Field("newLevelsSoonPrefab", &Menu::newLevelsSoonPrefab)
      .Field("gameModePanelPrefab", &Menu::gameModePanelPrefab)
      .Field("outfitsPanelPrefab", &Menu::outfitsPanelPrefab)
      .Field("outfitsPanelNotchPrefab", &Menu::outfitsPanelNotchPrefab)
      .Field("achievmentsButton", &Menu::achievmentsButton)
      .Field("coinsForAdsButton", &Menu::coinsForAdsButton)
      .Field("levelPickerPrefab", &Menu::levelPickerPrefab)
      .Field("buttonsCanvasGroup", &Menu::buttonsCanvasGroup)
      .Field("gymButton", &Menu::gymButton)
      .Field("gymUI", &Menu::gymUI)
      .Field("gymMark", &Menu::gymMark)
      .Field("gymBG", &Menu::gymBG)
      .Field("gymScaleUp", &Menu::gymScaleUp)
      .Field("gymScaleUpTime", &Menu::gymScaleUpTime)
      .Field("gymEase", &Menu::gymEase)
      .Field("playButton", &Menu::playButton)
      .Field("outfitsButton", &Menu::outfitsButton)
      .Operation("OnPlayButtonPressed", &Menu::OnPlayButtonPressed)
      .Operation("GameModeButtonClicked", &Menu::GameModeButtonClicked)
      .Operation("OnSkinsMenuButtonPressed", &Menu::OnSkinsMenuButtonPressed)
      .Operation("HideMenuButtons", &Menu::HideMenuButtons)
      .Operation("ShowMenuButtons", &Menu::ShowMenuButtons)
      .Operation("ShowGymPanel", &Menu::ShowGymPanel)
      .Operation("FirstPowerUnlocked", &Menu::FirstPowerUnlocked)
      .Operation("CheckGymMark", &Menu::CheckGymMark)
      .Operation("PlayButtonsFadeAnimation", &Menu::PlayButtonsFadeAnimation)
      .Operation("ButtonsTween", &Menu::ButtonsTween)
      .Operation("HandleGymButton", &Menu::HandleGymButton);
  // setButtons is not listed: OnCreate runs it and so connects CoinButton and OptionsButton in
  // code. Both references have to be filled by then, since a missing button is skipped.
  r.Register<TopMenuBehaviour>("TopMenuBehaviour")
      .Field("CoinButton", &TopMenuBehaviour::CoinButton)
      .Field("OptionsButton", &TopMenuBehaviour::OptionsButton)
      .Field("optionsPrefab", &TopMenuBehaviour::optionsPrefab)
      .Field("CoinsText", &TopMenuBehaviour::CoinsText)
      .Operation("CoinButtonPressed", &TopMenuBehaviour::CoinButtonPressed)
      .Operation("OptionsButtonPressed", &TopMenuBehaviour::OptionsButtonPressed)
      .Operation("OpenIapPanel", &TopMenuBehaviour::OpenIapPanel)
      .Operation("setCurrencyValues", &TopMenuBehaviour::setCurrencyValues);
  // UpdateMoneyIndicator rewrites the texts but does not call StretchPanel, so the panel's width
  // follows a new balance only once StretchPanel is run after it.
  r.Register<MoneyPanelController>("MoneyPanelController")
      .Field("baseWidth", &MoneyPanelController::baseWidth)
      .Field("widthPerCharacter", &MoneyPanelController::widthPerCharacter)
      .Field("moneyText", &MoneyPanelController::moneyText)
      .Field("gemsText", &MoneyPanelController::gemsText)
      .Operation("UpdateMoneyIndicator", &MoneyPanelController::UpdateMoneyIndicator)
      .Operation("OpenIAPPanel", &MoneyPanelController::OpenIAPPanel)
      .Operation("StretchPanel", &MoneyPanelController::StretchPanel);
}

void RegisterModePanel(engine::ComponentRegistry& r) {
  using Panel = GameModePanelController;
  r.Register<Panel>("GameModePanelController")
      .Field("ShadowPanel", &Panel::ShadowPanel)
      .Field("ScalableContent", &Panel::ScalableContent)
      .Field("TopPanel", &Panel::TopPanel)
      .Operation("OnBackAction", &Panel::OnBackAction)
      .Operation("AnimatePanel", &Panel::AnimatePanel)
      .Operation("SetStartingAnimationValues", &Panel::SetStartingAnimationValues)
      .Operation("FadingTween", &Panel::FadingTween)
      .Operation("SlidingTween", &Panel::SlidingTween)
      .Operation("SlidingTopTween", &Panel::SlidingTopTween);
  using Entry = GameModePanelButton;
  // Carries a picker and a new-levels-soon template beside its gameMode, the same three things
  // that ModeLevelStarter::Start takes.
  r.Register<Entry>("GameModePanelButton")
      .Field("newLevelsSoonPrefab", &Entry::newLevelsSoonPrefab)
      .Field("mainPanel", &Entry::mainPanel)
      .Field("gameMode", &Entry::gameMode)
      .Field("pickerPrefab", &Entry::pickerPrefab)
      .Field("allStarsText", &Entry::allStarsText)
      .Field("starsToUnlockPanel", &Entry::starsToUnlockPanel)
      .Field("starsToUnlockText", &Entry::starsToUnlockText)
      .Operation("ButtonClicked", &Entry::ButtonClicked);
  // The counter reads gameModesToSearch at its first frame, so a list set later does not change
  // the text. A mode listed twice is counted twice in both sums.
  r.Register<ModeStarsCounter>("ModeStarsCounter")
      .Field("starsText", &ModeStarsCounter::starsText)
      .Field("gameModesToSearch", &ModeStarsCounter::gameModesToSearch);
}

}  // namespace

void RegisterMenuComponents(engine::ComponentRegistry& registry) {
  RegisterMainMenu(registry);
  RegisterModePanel(registry);
}
