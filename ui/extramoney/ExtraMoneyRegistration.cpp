/*
 * Puts the extra-money panel and its animation into the component registry, so their fields and
 * methods can be reached by name. Each class has its own helper, and the public function calls
 * both. Members are passed as pointers, which the compiler checks; the names beside them are plain
 * strings, which it does not.
 */
#include "ui/extramoney/ExtraMoneyRegistration.h"

#include "engine/data/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/extramoney/UI_ExtraMoneyPanel.h"
#include "ui/extramoney/UI_ExtraMoneyPanelAnimation.h"

namespace {

// Initialize is not registered as an operation, so the panel has to be given its step and amount
// from code.
void RegisterPanel(engine::ComponentRegistry& registry) {
  using P = UI_ExtraMoneyPanel;
  // The three lists belong together: entry n of each describes step n, so they need the same order
  // and length.
  registry.Register<P>("UI_ExtraMoneyPanel")
      .Field("panelAnimation", &P::panelAnimation)
      .Field("extraMoneyText", &P::extraMoneyText)
      .Field("coinsAmount", &P::coinsAmount)
      .Field("multiplier", &P::multiplier)
      .Field("ClaimButtons", &P::ClaimButtons)
      .Field("MultiplierList", &P::MultiplierList)
      .Field("TextColors", &P::TextColors)
      .Operation("SetVisuals", &P::SetVisuals)
      .Operation("OnClaimPressed", &P::OnClaimPressed)
      .Operation("OnLoseItPressed", &P::OnLoseItPressed)
      .Operation("ApplyMultiplier", &P::ApplyMultiplier)
      .Operation("ClosePanel", &P::ClosePanel);
}

// Registers the times, delays and rotations as fields, so they can be set by name without touching
// the animation code.
void RegisterAnimation(engine::ComponentRegistry& registry) {
  using A = UI_ExtraMoneyPanelAnimation;
  // SetValuesAndAnimate is offered beside narrower methods such as FadePanel and ShowButton, so
  // each can be called by name.
  registry.Register<A>("UI_ExtraMoneyPanelAnimation")
      .Field("canvasGroup", &A::canvasGroup)
      .Field("fadingTime", &A::fadingTime)
      .Field("rotatingTime", &A::rotatingTime)
      .Field("rotatingDelay", &A::rotatingDelay)
      .Field("buttonPoppingTime", &A::buttonPoppingTime)
      .Field("buttonPoppingDelay", &A::buttonPoppingDelay)
      .Field("loseItFadeTime", &A::loseItFadeTime)
      .Field("loseItFadeDelay", &A::loseItFadeDelay)
      .Field("CongratsLabel", &A::CongratsLabel)
      .Field("ExtraMoneyLabel", &A::ExtraMoneyLabel)
      .Field("startingRotation", &A::startingRotation)
      .Field("finishingRotation", &A::finishingRotation)
      .Field("NextButton", &A::NextButton)
      .Field("LoseItButton", &A::LoseItButton)
      .Operation("SetValuesAndAnimate", &A::SetValuesAndAnimate)
      .Operation("SetStartingAnimationValues", &A::SetStartingAnimationValues)
      .Operation("AnimatePanel", &A::AnimatePanel)
      .Operation("FadePanel", &A::FadePanel)
      .Operation("ShowButton", &A::ShowButton)
      .Operation("ShowLoseItText", &A::ShowLoseItText)
      .Operation("EnableLoseItButton", &A::EnableLoseItButton)
      .Operation("FadingTween", &A::FadingTween)
      .Operation("RotatingTween", &A::RotatingTween)
      .Operation("ButtonPoppingTween", &A::ButtonPoppingTween)
      .Operation("FadingTextTween", &A::FadingTextTween);
}

}  // namespace

// A further component for this panel needs its own call here, or the registry will not know it.
void RegisterExtraMoneyComponents(engine::ComponentRegistry& registry) {
  RegisterPanel(registry);
  RegisterAnimation(registry);
}
