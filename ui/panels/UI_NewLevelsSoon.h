#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class Button;
class CanvasGroup;
}  // namespace engine

// Shown when a mode has no further level: fades in, and its menu button leads back to the menu (or,
// in the menu, fades the panel away).
class UI_NewLevelsSoon : public engine::Component {
 public:
  static constexpr float FADE_IN_TIME = 0.6f;
  static constexpr float FADE_OUT_TIME = 0.45f;
  static constexpr float BUTTON_TIME = 0.4f;
  static constexpr float BUTTON_DELAY = 0.4f;
  static constexpr const char* MENU_SCENE = "MainMenu";

  engine::Ref<engine::Button> MenuButton;
  engine::Ref<engine::CanvasGroup> mainPanel;

  void OnFirstFrame() override;

  void OnMenuButtonPressed();
  void AnimateIN();
  void AnimateOUT();
  void SetStartingValues();
  void FadePanel(float time, bool fadesIn);
  void ScaleButton(float time, float delay);
  void FadingTween(float value);
  void ScalingTween(float value);
  void DestroyPanel();
};
