/*
 * Starts the entrance as four tweens that overlap through their delays, each feeding a setter that
 * writes alpha or scale. The setters ignore references that are not set. SetStartingValues puts
 * everything at zero on creation, so nothing shows before AnimateIN. When the character view's
 * tween completes, the fall animation starts.
 */
#include "ui/panels/UI_LosePanelAnimation.h"

#include "engine/data/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "ui/panels/CharacterRenderer.h"
#include "ui/panels/EndPanelSupport.h"

using engine::EaseType;

using EndPanelSupport::Grow;
using EndPanelSupport::SetScale;

// With the default times the shadow runs from 0 to 0.3 seconds, the labels from 0.1 to 0.5, the
// character view from 0.2 to 0.6 and the buttons from 0.4 to 1.0.
void UI_LosePanelAnimation::AnimateIN() {
  FadeShadow(FadingTime, FadingDelay, true);
  ScaleLoseLabel(ScalingLabelTime, ScalingLabelDelay, true);
  ScaleButtons(ScalingButtonsTime, ScalingButtonsDelay, true);
  ScaleRenderer(ScalingRendererTime, ScalingRendererDelay, true);
}

void UI_LosePanelAnimation::SetStartingValues() {
  FadingTween(0.0f);
  ScalingTween(0.0f);
  ScalingButtonsTween(0.0f);
  ScalingRendererTween(0.0f);
}

void UI_LosePanelAnimation::FadeShadow(float time, float delay, bool fadesIn) {
  EndPanelSupport::FadeShadow(*this, fadesIn, time, delay, [this](float v) { FadingTween(v); });
}

void UI_LosePanelAnimation::ScaleLoseLabel(float time, float delay, bool scalesIn) {
  Grow(*this, 1.0f, scalesIn, time, delay, [this](float v) { ScalingTween(v); }).SetEase(EaseType::OutQuad);
}

void UI_LosePanelAnimation::ScaleButtons(float time, float delay, bool scalesIn) {
  Grow(*this, BUTTONS_END, scalesIn, time, delay, [this](float v) {
    ScalingButtonsTween(v);
  }).SetEase(scalesIn ? EaseType::OutQuad : EaseType::InSine);
}

void UI_LosePanelAnimation::ScaleRenderer(float time, float delay, bool scalesIn) {
  Grow(*this, RENDERER_END, scalesIn, time, delay, [this](float v) { ScalingRendererTween(v); })
      .SetEase(EaseType::OutQuad)
      .OnComplete([this] { AnimateFall(); });
}

void UI_LosePanelAnimation::AnimateFall() {
  if (CharacterRenderer* view = GetScene().FindObjectOfType<CharacterRenderer>())
    view->AnimateCharacter(LoseAnimationName);
}

void UI_LosePanelAnimation::FadingTween(float value) {
  if (engine::CanvasGroup* group = ShadowPanel.Get()) group->alpha = value;
}

// The title keeps its first scale factor at 1 and unrolls along the other, while the level line
// grows evenly in both.
void UI_LosePanelAnimation::ScalingTween(float value) {
  SetScale(LoseLabel, 1.0f, value);
  SetScale(LevelLabel, value, value);
}

// One value drives both buttons, with restart trailing by RESTART_TRAIL: at 0.5 skip is at 0.5 and
// restart at 0.3. The tween must therefore run to 1.2, where skip is held at 1 and restart has
// just reached it.
void UI_LosePanelAnimation::ScalingButtonsTween(float value) {
  const float skip = EndPanelSupport::Clamp01(value);
  const float restart = EndPanelSupport::Clamp01(value - RESTART_TRAIL);
  SetScale(SkipButton, skip, skip);
  SetScale(RestartButton, restart, restart);
}

void UI_LosePanelAnimation::ScalingRendererTween(float value) {
  SetScale(PlayerRenderer, value, value);
}
