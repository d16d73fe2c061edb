#include "ui/panels/UI_LosePanelAnimation.h"

#include "engine/data/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "ui/panels/CharacterRenderer.h"
#include "ui/panels/EndPanelSupport.h"

using engine::EaseType;

using EndPanelSupport::CallDestroyPanel;
using EndPanelSupport::SetScale;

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
  auto tween = engine::TweenSystem::Of(GetScene())
                   .Value(
                       &Object(), fadesIn ? 0.0f : 1.0f, fadesIn ? 1.0f : 0.0f,
                       [this](float v) { FadingTween(v); }, time)
                   .SetDelay(delay)
                   .SetEase(EaseType::Linear);
  if (!fadesIn) tween.OnComplete([this] { CallDestroyPanel(Object()); });
}

void UI_LosePanelAnimation::ScaleLoseLabel(float time, float delay, bool scalesIn) {
  engine::TweenSystem::Of(GetScene())
      .Value(
          &Object(), scalesIn ? 0.0f : 1.0f, scalesIn ? 1.0f : 0.0f, [this](float v) { ScalingTween(v); },
          time)
      .SetDelay(delay)
      .SetEase(EaseType::OutQuad);
}

void UI_LosePanelAnimation::ScaleButtons(float time, float delay, bool scalesIn) {
  engine::TweenSystem::Of(GetScene())
      .Value(
          &Object(), scalesIn ? 0.0f : BUTTONS_END, scalesIn ? BUTTONS_END : 0.0f,
          [this](float v) { ScalingButtonsTween(v); }, time)
      .SetDelay(delay)
      .SetEase(scalesIn ? EaseType::OutQuad : EaseType::InSine);
}

void UI_LosePanelAnimation::ScaleRenderer(float time, float delay, bool scalesIn) {
  engine::TweenSystem::Of(GetScene())
      .Value(
          &Object(), scalesIn ? 0.0f : RENDERER_END, scalesIn ? RENDERER_END : 0.0f,
          [this](float v) { ScalingRendererTween(v); }, time)
      .SetDelay(delay)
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

void UI_LosePanelAnimation::ScalingTween(float value) {
  SetScale(LoseLabel, 1.0f, value);
  SetScale(LevelLabel, value, value);
}

void UI_LosePanelAnimation::ScalingButtonsTween(float value) {
  const float skip = EndPanelSupport::Clamp01(value);
  const float restart = EndPanelSupport::Clamp01(value - RESTART_TRAIL);
  SetScale(SkipButton, skip, skip);
  SetScale(RestartButton, restart, restart);
}

void UI_LosePanelAnimation::ScalingRendererTween(float value) {
  SetScale(PlayerRenderer, value, value);
}
