/*
 * Drives a switch whose state flips at once while its look follows in a tween. A press and
 * SetToggle both store isOn and call AnimateToggle; each step goes to TogglingTween, and the end
 * goes to TogglingComplete, which raises OnToggle. OnCreate has to come before the first slide, as
 * it sets the pin's end positions.
 */
#include "ui/options/UI_OptionsToggle.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

void SetAlpha(const engine::Ref<engine::Image>& image, float alpha) {
  if (engine::Image* i = image.Get()) i->color.a = alpha;
}

}  // namespace

void UI_OptionsToggle::OnCreate() {
  ToggleButton = GetComponent<engine::Button>();
  if (engine::Button* button = ToggleButton.Get())
    button->onClick.Connect(this, [this] { OnButtonPressed(); });
  PinPos_Enabled = {PinMotionRange, 0.0f};
  PinPos_Disabled = {-PinMotionRange, 0.0f};
}

void UI_OptionsToggle::OnButtonPressed() {
  // Blocked until TogglingComplete, so a second press cannot flip isOn in mid-slide.
  if (engine::Button* button = ToggleButton.Get()) button->interactable = false;
  isOn = !isOn;
  AnimateToggle(isOn, PinMotionTime);
}

void UI_OptionsToggle::SetToggle(bool toggle, float time) {
  isOn = toggle;
  AnimateToggle(isOn, time);
}

// The run starts at the opposite end whatever is on show, so setting the state already held
// replays the slide.
void UI_OptionsToggle::AnimateToggle(bool on, float time) {
  const engine::Ref<UI_OptionsToggle> self(this);
  engine::TweenSystem::Of(GetScene())
      .Value(
          &Object(), on ? 0.0f : 1.0f, on ? 1.0f : 0.0f,
          [self](float v) {
            if (UI_OptionsToggle* toggle = self.Get()) toggle->TogglingTween(v);
          },
          time)
      .SetEase(engine::EaseType::OutExpo)
      .OnComplete([self] {
        if (UI_OptionsToggle* toggle = self.Get()) toggle->TogglingComplete();
      });
}

void UI_OptionsToggle::TogglingTween(float value) {
  const float t = std::clamp(value, 0.0f, 1.0f);
  // With a range of 70, a value of 0.25 puts the pin at -70 + 140 * 0.25 = -35.
  if (engine::RectTransform* pin = PinTransform.Get())
    pin->anchoredPosition = PinPos_Disabled + (PinPos_Enabled - PinPos_Disabled) * t;
  if (engine::Text* label = ToggleLabel.Get())
    label->color = engine::Lerp(TextColor_Disabled, TextColor_Enabled, value);
  SetAlpha(BgOverlay, value);
  SetAlpha(PinOverlay, value);
}

void UI_OptionsToggle::TogglingComplete() {
  if (engine::Button* button = ToggleButton.Get()) button->interactable = true;
  // SetToggle ends here too, so listeners also hear changes made from code.
  OnToggle.Raise(isOn);
}
