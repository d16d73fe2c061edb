#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class CanvasGroup;
class RectTransform;
}  // namespace engine

// The lose panel's entrance: the backdrop fades in while the title, the buttons and the character
// view grow into place; the character starts its fall once its view is in.
class UI_LosePanelAnimation : public engine::Component {
 public:
  static constexpr float BUTTONS_END = 1.2f;
  static constexpr float RESTART_TRAIL = 0.2f;
  static constexpr float RENDERER_END = 0.8f;

  std::string LoseAnimationName;
  engine::Ref<engine::CanvasGroup> ShadowPanel;
  engine::Ref<engine::RectTransform> LoseLabel, LevelLabel, PlayerRenderer, SkipButton, RestartButton;
  float FadingTime = 0.3f, FadingDelay = 0.0f;
  float ScalingLabelTime = 0.4f, ScalingLabelDelay = 0.1f;
  float ScalingButtonsTime = 0.6f, ScalingButtonsDelay = 0.4f;
  float ScalingRendererTime = 0.4f, ScalingRendererDelay = 0.2f;

  void OnCreate() override { SetStartingValues(); }

  void AnimateIN();
  void SetStartingValues();
  void FadeShadow(float time, float delay, bool fadesIn);
  void ScaleLoseLabel(float time, float delay, bool scalesIn);
  void ScaleButtons(float time, float delay, bool scalesIn);
  void ScaleRenderer(float time, float delay, bool scalesIn);
  void AnimateFall();

  void FadingTween(float value);
  void ScalingTween(float value);
  void ScalingButtonsTween(float value);
  void ScalingRendererTween(float value);
};
