#pragma once

#include <functional>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/tween/Easing.h"

namespace engine {
class Image;
}

// The intro panel of a hostages mode: darkens the screen and raises its tutorial panel from below. Its
// two buttons call what its creator supplies; the creator also decides when it leaves.
class HostagesModeUnlockedPanelController : public engine::Component {
 public:
  static constexpr float BACKGROUND_ALPHA = 0.8f;
  static constexpr float BACKGROUND_TIME = 0.3f;
  static constexpr float PANEL_OFFSET = 2000.0f;
  static constexpr float APPEAR_TIME = 0.4f;
  static constexpr float DISAPPEAR_TIME = 0.3f;

  engine::Ref<engine::Image> backgroundImage;
  engine::ObjectRef tutorialPanel;
  std::function<void()> OnSaveHostagesButtonPressedAction;
  std::function<void()> OnCloseButtonPressedAction;

  void OnCreate() override;

  void OnSaveHostagesButtonPressed();
  void OnCloseButtonPressed();

  void FadeInBackground();
  void FadeOutBackground();
  void AppearPanel();
  // Ends with the panel's destruction.
  void DisappearPanel();

  void FadeBackgroundTween(float alpha);
  void PanelTween(float value);
  void DestroyPanel();

 private:
  void TweenBackground(float from, float to);
  void TweenPanel(float from, float to, float time, engine::EaseType ease, bool destroys);
};
