/*
 * Ties three option components to string names, so that the component registry can reach their
 * fields and call their operations without knowing the classes. One function builds three chains:
 * each Register call opens a type, and the Field and Operation calls after it add to that type.
 * The names are plain strings, which the compiler does not check against the member pointers
 * beside them. When a member is renamed, its pointer must change here, while its string should
 * stay unless whatever looks it up changes too.
 */
#include "ui/options/OptionsRegistration.h"

#include "engine/data/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/options/OptionsPanelController.h"
#include "ui/options/UI_OptionsButton.h"
#include "ui/options/UI_OptionsToggle.h"

void RegisterOptionsComponents(engine::ComponentRegistry& r) {
  using Panel = OptionsPanelController;
  // The three on/off flags, the two panel positions and currentlyInExit are not bound, so they
  // start from the defaults in the class. FadeShadow and SlidePanel, which take three arguments,
  // are left out as well.
  r.Register<Panel>("OptionsPanelController")
      .Field("rateButton", &Panel::rateButton)
      .Field("label", &Panel::label)
      .Field("privacyText", &Panel::privacyText)
      .Field("rateText", &Panel::rateText)
      .Field("ourGamesText", &Panel::ourGamesText)
      .Field("musicToggle", &Panel::musicToggle)
      .Field("soundToggle", &Panel::soundToggle)
      .Field("hapticToggle", &Panel::hapticToggle)
      .Field("shadowPanel", &Panel::shadowPanel)
      .Field("scalableContent", &Panel::scalableContent)
      .Field("privacyMenuPrefab", &Panel::privacyMenuPrefab)
      .Operation("SoundOnOff", &Panel::SoundOnOff)
      .Operation("MusicOnOff", &Panel::MusicOnOff)
      .Operation("VibrationOnOff", &Panel::VibrationOnOff)
      .Operation("OnPrivatePolicyButton", &Panel::OnPrivatePolicyButton)
      .Operation("OnTermsButton", &Panel::OnTermsButton)
      .Operation("OnRateAppButton", &Panel::OnRateAppButton)
      .Operation("OurGamesPressed", &Panel::OurGamesPressed)
      .Operation("OnPrivacyMenuButton", &Panel::OnPrivacyMenuButton)
      .Operation("OnOptionExit", &Panel::OnOptionExit)
      .Operation("OnBackAction", &Panel::OnBackAction)
      .Operation("SetupMusicAndSoundButtons", &Panel::SetupMusicAndSoundButtons)
      .Operation("AnimateIN", &Panel::AnimateIN)
      .Operation("AnimateOUT", &Panel::AnimateOUT)
      .Operation("SetStartingAnimationValues", &Panel::SetStartingAnimationValues)
      .Operation("FadingTween", &Panel::FadingTween)
      .Operation("SlidingTween", &Panel::SlidingTween)
      .Operation("DestroyPanel", &Panel::DestroyPanel);
  // ToggleButton and the two PinPos vectors need no binding, since OnCreate fills them: it finds
  // the button on its own object and works out the vectors from PinMotionRange.
  r.Register<UI_OptionsToggle>("UI_OptionsToggle")
      .Field("OnToggle", &UI_OptionsToggle::OnToggle)
      .Field("isOn", &UI_OptionsToggle::isOn)
      .Field("PinMotionRange", &UI_OptionsToggle::PinMotionRange)
      .Field("PinMotionTime", &UI_OptionsToggle::PinMotionTime)
      .Field("PinTransform", &UI_OptionsToggle::PinTransform)
      .Field("PinOverlay", &UI_OptionsToggle::PinOverlay)
      .Field("BgOverlay", &UI_OptionsToggle::BgOverlay)
      .Field("ToggleLabel", &UI_OptionsToggle::ToggleLabel)
      .Field("TextColor_Disabled", &UI_OptionsToggle::TextColor_Disabled)
      .Field("TextColor_Enabled", &UI_OptionsToggle::TextColor_Enabled)
      .Operation("OnButtonPressed", &UI_OptionsToggle::OnButtonPressed)
      .Operation("TogglingTween", &UI_OptionsToggle::TogglingTween)
      .Operation("TogglingComplete", &UI_OptionsToggle::TogglingComplete);
  r.Register<UI_OptionsButton>("UI_OptionsButton")
      .Field("optionsPanelPrefab", &UI_OptionsButton::optionsPanelPrefab)
      .Operation("OpenOptionsPanel", &UI_OptionsButton::OpenOptionsPanel);
}
