/*
 * Fades the panel in on its first frame while its menu button pops up a little later. Pressing the
 * button loads the menu scene, or, when that scene is already active, fades the panel out and
 * destroys it once the fade completes.
 */
#include "ui/panels/UI_NewLevelsSoon.h"

#include "core/boot/LoadingCanvasController.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"

void UI_NewLevelsSoon::OnFirstFrame() {
  SetStartingValues();
  AnimateIN();
}

void UI_NewLevelsSoon::AnimateIN() {
  FadePanel(FADE_IN_TIME, true);
  // The button starts 0.4 seconds in, while the 0.6 second fade is still running, and settles at
  // 0.8.
  ScaleButton(BUTTON_TIME, BUTTON_DELAY);
}

void UI_NewLevelsSoon::AnimateOUT() {
  FadePanel(FADE_OUT_TIME, false);
}

// The button's tween is delayed, so without this it would stand at its authored size until the
// tween began.
void UI_NewLevelsSoon::SetStartingValues() {
  FadingTween(0.0f);
  ScalingTween(0.0f);
}

void UI_NewLevelsSoon::FadePanel(float time, bool fadesIn) {
  auto tween = engine::TweenSystem::Of(GetScene())
                   .Value(
                       &Object(), fadesIn ? 0.0f : 1.0f, fadesIn ? 1.0f : 0.0f,
                       [this](float v) { FadingTween(v); }, time)
                   .SetEase(engine::EaseType::InSine);
  // Only the fade out ends in destruction; the same tween fading in must leave the panel standing.
  if (!fadesIn) tween.OnComplete([this] { DestroyPanel(); });
}

void UI_NewLevelsSoon::ScaleButton(float time, float delay) {
  engine::TweenSystem::Of(GetScene())
      .Value(
          &Object(), 0.0f, 1.0f, [this](float v) { ScalingTween(v); }, time)
      .SetDelay(delay)
      .SetEase(engine::EaseType::OutBack);
}

void UI_NewLevelsSoon::FadingTween(float value) {
  if (engine::CanvasGroup* group = mainPanel.Get()) group->alpha = value;
}

void UI_NewLevelsSoon::ScalingTween(float value) {
  if (engine::Button* button = MenuButton.Get())
    button->Object().GetTransform().SetLocalScale({value, value, 1.0f});
}

void UI_NewLevelsSoon::OnMenuButtonPressed() {
  // Switched off before either branch, so a second press cannot start another load or another
  // fade.
  if (engine::Button* button = MenuButton.Get()) button->interactable = false;
  if (engine::SceneManager::ActiveSceneName() == MENU_SCENE) {
    AnimateOUT();
  } else {
    LoadingCanvasController::LoadScene(MENU_SCENE);
  }
}

void UI_NewLevelsSoon::DestroyPanel() {
  GetScene().Destroy(&Object());
}
