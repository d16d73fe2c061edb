#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Math.h"

namespace engine {
class Button;
class CanvasGroup;
class RectTransform;
}  // namespace engine

// Stages the extra-money offer: the panel fades in, the labels swing up, the claim area pops, and only
// then the decline button fades in and starts taking presses.
class UI_ExtraMoneyPanelAnimation : public engine::Component {
 public:
  engine::Ref<engine::CanvasGroup> canvasGroup;
  float fadingTime = 0.3f;
  float rotatingTime = 0.4f;
  float rotatingDelay = 0.1f;
  float buttonPoppingTime = 0.5f;
  float buttonPoppingDelay = 0.4f;
  float loseItFadeTime = 0.4f;
  float loseItFadeDelay = 1.5f;
  engine::Ref<engine::RectTransform> CongratsLabel;
  engine::Ref<engine::RectTransform> ExtraMoneyLabel;
  engine::Vec3 startingRotation{0.0f, 0.0f, -90.0f};
  engine::Vec3 finishingRotation{0.0f, 0.0f, 0.0f};
  engine::Ref<engine::RectTransform> NextButton;
  engine::Ref<engine::Button> LoseItButton;

  void OnFirstFrame() override;

  void SetValuesAndAnimate();
  void SetStartingAnimationValues();
  void AnimatePanel();
  void FadePanel(float time);
  void RotateLabels(float time, float delay);
  void PopButton(float time, float delay);
  void ShowButton();
  void ShowLoseItText();
  void FadeLoseIt(float time, float delay);
  void EnableLoseItButton();

  void FadingTween(float value);
  void RotatingTween(float value);
  void ButtonPoppingTween(float value);
  void FadingTextTween(float value);

 private:
  engine::CanvasGroup* LoseItGroup() const;
};
