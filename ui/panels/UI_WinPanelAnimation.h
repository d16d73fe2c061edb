#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class CanvasGroup;
class RectTransform;
}  // namespace engine

// The win panel's entrance in two halves: backdrop, titles and badge first; the counts and buttons
// pop in one after another afterwards (after the progress bar, when there is one).
class UI_WinPanelAnimation : public engine::Component {
 public:
  static constexpr float BUTTONS_END = 1.5f;
  static constexpr float DOUBLE_TRAIL = 0.45f;
  static constexpr float CONTINUE_TRAIL = 0.5f;

  engine::Ref<engine::CanvasGroup> ShadowPanel;
  engine::Ref<engine::RectTransform> WinLabel, LevelLabel, ClearWin, ModeSlider, CoinsTransform,
      SkullsTransform, DoubleButton, ContinueButton;
  float FadingTime = 0.3f, FadingDelay = 0.0f;
  float ScalingLabelTime = 0.45f, ScalingLabelDelay = 0.1f;
  float ScalingButtonsTime = 0.7f, ScalingButtonsDelay = 0.1f;
  float ScalingClearWinTime = 0.45f, ScalingClearWinDelay = 0.3f;

  void OnCreate() override { SetStartingValues(); }

  void AnimateHalf_1();
  void AnimateHalf_2();
  void AnimateIN();
  void SetStartingValues();
  void FadeShadow(float time, float delay, bool fadesIn);
  void ScaleLoseLabel(float time, float delay, bool scalesIn);
  void ScaleClearWin(float time, float delay, bool scalesIn);
  void ScaleButtons(float time, float delay, bool scalesIn);

  void FadingTween(float value);
  void ScalingTween(float value);
  void ScalingButtonsTween(float value);
  void ScalingClearWinTween(float value);
};
