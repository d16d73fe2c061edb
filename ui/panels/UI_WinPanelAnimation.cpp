/*
 * Runs the win panel's entrance by handing setter callbacks to the shared EndPanelSupport helpers,
 * which feed them changing values over time. The setters turn a value into the backdrop's alpha or
 * into scales. AnimateHalf_1 and AnimateHalf_2 are separate so that a caller can put a pause
 * between them; AnimateIN starts both at once.
 */
#include "ui/panels/UI_WinPanelAnimation.h"

#include "engine/data/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "ui/panels/EndPanelSupport.h"

using engine::EaseType;

namespace {

using EndPanelSupport::Grow;
using EndPanelSupport::SetScale;

void SetScale(const engine::Ref<engine::RectTransform>& rect, float both) {
  SetScale(rect, both, both);
}

}  // namespace

void UI_WinPanelAnimation::AnimateHalf_1() {
  FadeShadow(FadingTime, FadingDelay, true);
  ScaleLoseLabel(ScalingLabelTime, ScalingLabelDelay, true);
  ScaleClearWin(ScalingClearWinTime, ScalingClearWinDelay, true);
}

void UI_WinPanelAnimation::AnimateHalf_2() {
  ScaleButtons(ScalingButtonsTime, ScalingButtonsDelay, true);
}

void UI_WinPanelAnimation::AnimateIN() {
  AnimateHalf_1();
  AnimateHalf_2();
}

// Zeroes the parts through the same setters the tweens use, so they stay hidden while the start
// delays run.
void UI_WinPanelAnimation::SetStartingValues() {
  FadingTween(0.0f);
  ScalingTween(0.0f);
  ScalingButtonsTween(0.0f);
  ScalingClearWinTween(0.0f);
}

void UI_WinPanelAnimation::FadeShadow(float time, float delay, bool fadesIn) {
  EndPanelSupport::FadeShadow(*this, fadesIn, time, delay, [this](float v) { FadingTween(v); });
}

void UI_WinPanelAnimation::ScaleLoseLabel(float time, float delay, bool scalesIn) {
  Grow(*this, 1.0f, scalesIn, time, delay, [this](float v) { ScalingTween(v); }).SetEase(EaseType::OutQuad);
}

void UI_WinPanelAnimation::ScaleClearWin(float time, float delay, bool scalesIn) {
  Grow(*this, 1.0f, scalesIn, time, delay, [this](float v) {
    ScalingClearWinTween(v);
  }).SetEase(scalesIn ? EaseType::OutQuad : EaseType::InSine);
}

void UI_WinPanelAnimation::ScaleButtons(float time, float delay, bool scalesIn) {
  Grow(*this, BUTTONS_END, scalesIn, time, delay, [this](float v) {
    ScalingButtonsTween(v);
  }).SetEase(scalesIn ? EaseType::OutQuad : EaseType::InSine);
}

void UI_WinPanelAnimation::FadingTween(float value) {
  if (engine::CanvasGroup* group = ShadowPanel.Get()) group->alpha = value;
}

void UI_WinPanelAnimation::ScalingTween(float value) {
  SetScale(WinLabel, 1.0f, value);
  SetScale(LevelLabel, value);
}

// One value running up to BUTTONS_END staggers all four parts. At 0.6 the counts stand at 0.6,
// DoubleButton at 0.15 and ContinueButton at 0.1; they reach full size at 1, 1.45 and 1.5. A trail
// above 0.5 needs a larger BUTTONS_END, or its button stops short of full size.
void UI_WinPanelAnimation::ScalingButtonsTween(float value) {
  using EndPanelSupport::Clamp01;
  SetScale(SkullsTransform, Clamp01(value));
  SetScale(CoinsTransform, Clamp01(value));
  SetScale(DoubleButton, Clamp01(value - DOUBLE_TRAIL));
  SetScale(ContinueButton, Clamp01(value - CONTINUE_TRAIL));
}

void UI_WinPanelAnimation::ScalingClearWinTween(float value) {
  SetScale(ClearWin, value);
  SetScale(ModeSlider, value);
}
