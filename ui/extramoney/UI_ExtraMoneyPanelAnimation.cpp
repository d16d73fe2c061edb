/*
 * Drives the offer's opening through value tweens that run from 0 to 1, each passing its eased
 * value to one setter for alpha, rotation or scale. The starting values are zeroed before the
 * tweens are queued; the fade, the label swing and the button pop then overlap, each on its own
 * delay. The decline button hangs off the end of the pop, so until a pop completes its fade does
 * not start.
 */
#include "ui/extramoney/UI_ExtraMoneyPanelAnimation.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace {

using Self = engine::Ref<UI_ExtraMoneyPanelAnimation>;
using Step = void (UI_ExtraMoneyPanelAnimation::*)(float);
using End = void (UI_ExtraMoneyPanelAnimation::*)();

// Calls `step` with each tweened value and `end`, when given, once on completion, which is how one
// stage starts the next.
engine::TweenHandle Tween(UI_ExtraMoneyPanelAnimation* self, float time, float delay, engine::EaseType ease,
                          Step step, End end = nullptr) {
  // The callbacks keep a Ref and resolve it on each call, so a tween that outlasts the component
  // does nothing rather than use a dangling pointer.
  const Self ref(self);
  engine::TweenHandle tween = engine::TweenSystem::Of(self->GetScene())
                                  .Value(
                                      &self->Object(), 0.0f, 1.0f,
                                      [ref, step](float v) {
                                        if (UI_ExtraMoneyPanelAnimation* a = ref.Get()) (a->*step)(v);
                                      },
                                      time)
                                  .SetDelay(delay)
                                  .SetEase(ease);
  if (end) {
    tween.OnComplete([ref, end] {
      if (UI_ExtraMoneyPanelAnimation* a = ref.Get()) (a->*end)();
    });
  }
  return tween;
}

void SetScale(engine::RectTransform* rect, float value) {
  if (rect) rect->GetTransform().SetLocalScale({value, value, value});
}

}  // namespace

void UI_ExtraMoneyPanelAnimation::OnFirstFrame() {
  SetStartingAnimationValues();
  AnimatePanel();
}

void UI_ExtraMoneyPanelAnimation::SetValuesAndAnimate() {
  SetStartingAnimationValues();
  AnimatePanel();
}

void UI_ExtraMoneyPanelAnimation::SetStartingAnimationValues() {
  FadingTween(0.0f);
  // Zeroed directly because the pop and the decline fade wait out a delay first, and their targets
  // would otherwise be visible until then.
  SetScale(NextButton.Get(), 0.0f);
  FadingTextTween(0.0f);
}

void UI_ExtraMoneyPanelAnimation::AnimatePanel() {
  FadePanel(fadingTime);
  RotateLabels(rotatingTime, rotatingDelay);
  engine::RectTransform* next = NextButton.Get();
  // An inactive claim area is not popped here, which also holds back the decline button;
  // ShowButton starts the same chain later without the delay.
  if (next && next->Object().ActiveInHierarchy()) PopButton(buttonPoppingTime, buttonPoppingDelay);
}

void UI_ExtraMoneyPanelAnimation::FadePanel(float time) {
  Tween(this, time, 0.0f, engine::EaseType::Linear, &UI_ExtraMoneyPanelAnimation::FadingTween);
}

void UI_ExtraMoneyPanelAnimation::RotateLabels(float time, float delay) {
  Tween(this, time, delay, engine::EaseType::InSine, &UI_ExtraMoneyPanelAnimation::RotatingTween);
}

void UI_ExtraMoneyPanelAnimation::PopButton(float time, float delay) {
  // OutBack runs past 1 before it settles, so the button briefly grows beyond its full size.
  Tween(this, time, delay, engine::EaseType::OutBack, &UI_ExtraMoneyPanelAnimation::ButtonPoppingTween,
        &UI_ExtraMoneyPanelAnimation::ShowLoseItText);
}

void UI_ExtraMoneyPanelAnimation::ShowButton() {
  PopButton(buttonPoppingTime, 0.0f);
}

void UI_ExtraMoneyPanelAnimation::ShowLoseItText() {
  engine::Button* loseIt = LoseItButton.Get();
  // With the default times the pop ends at 0.4 + 0.5 = 0.9 s, the decline fade starts 1.5 s later
  // at 2.4 s, and the button is enabled at 2.8 s.
  if (loseIt && loseIt->Object().ActiveSelf()) FadeLoseIt(loseItFadeTime, loseItFadeDelay);
}

void UI_ExtraMoneyPanelAnimation::FadeLoseIt(float time, float delay) {
  Tween(this, time, delay, engine::EaseType::InSine, &UI_ExtraMoneyPanelAnimation::FadingTextTween,
        &UI_ExtraMoneyPanelAnimation::EnableLoseItButton);
}

void UI_ExtraMoneyPanelAnimation::EnableLoseItButton() {
  if (engine::Button* loseIt = LoseItButton.Get()) loseIt->interactable = true;
}

void UI_ExtraMoneyPanelAnimation::FadingTween(float value) {
  if (engine::CanvasGroup* group = canvasGroup.Get()) group->alpha = value;
}

void UI_ExtraMoneyPanelAnimation::RotatingTween(float value) {
  // With the default angles a value of 0.5 turns both labels to -90 + 0.5 * 90 = -45 degrees.
  const engine::Vec3 angles = engine::Lerp(startingRotation, finishingRotation, value);
  for (engine::RectTransform* label : {CongratsLabel.Get(), ExtraMoneyLabel.Get()})
    if (label) label->GetTransform().SetLocalEulerAngles(angles);
}

void UI_ExtraMoneyPanelAnimation::ButtonPoppingTween(float value) {
  SetScale(NextButton.Get(), value);
}

void UI_ExtraMoneyPanelAnimation::FadingTextTween(float value) {
  if (engine::CanvasGroup* group = LoseItGroup()) group->alpha = value;
}

engine::CanvasGroup* UI_ExtraMoneyPanelAnimation::LoseItGroup() const {
  engine::Button* loseIt = LoseItButton.Get();
  // A button without a CanvasGroup gets no visible fade, but the tween still runs to its end and
  // enables it.
  return loseIt ? loseIt->GetComponent<engine::CanvasGroup>() : nullptr;
}
