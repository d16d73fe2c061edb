#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/tween/Easing.h"

namespace engine {
class Image;
}

// A tutorial card over a darkened screen: slides in from below, and on OK slides out upward and
// removes the whole panel, which the game room waits for.
class TutorialController : public engine::Component {
 public:
  static constexpr float BACKGROUND_ALPHA = 0.8f;
  static constexpr float BACKGROUND_TIME = 0.3f;
  static constexpr float PANEL_OFFSET = 2000.0f;
  static constexpr float APPEAR_TIME = 0.4f;
  static constexpr float DISAPPEAR_TIME = 0.3f;

  engine::Ref<engine::Image> backgroundImage;
  engine::ObjectRef tutorialPanel;

  void OnCreate() override;
  void OnOkButtonPressed();

  void FadeBackgroundTween(float alpha);
  void PanelTween(float y);
  void DestroyPanel();

 private:
  void TweenBackground(float from, float to);
  void TweenPanel(float from, float to, float time, engine::EaseType ease, bool destroys);
};
