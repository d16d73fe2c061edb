/*
 * Darkens the background and slides the panel in on creation, and offers the reverse moves for
 * leaving. The button handlers only forward to the supplied callbacks, so no press starts the
 * leaving animation by itself. Background and panel are tweened separately, and whoever closes the
 * panel has to start both.
 */
#include "ui/panels/HostagesModeUnlockedPanelController.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/panels/SlidingPanel.h"

void HostagesModeUnlockedPanelController::OnCreate() {
  // The starting alpha and height are set directly, so the panel is not seen at its template
  // values before the first tween step.
  FadeBackgroundTween(0.0f);
  FadeInBackground();
  PanelTween(-PANEL_OFFSET);
  AppearPanel();
}

void HostagesModeUnlockedPanelController::OnSaveHostagesButtonPressed() {
  // Calling an empty std::function would throw, so an unset callback makes the press do nothing.
  if (OnSaveHostagesButtonPressedAction) OnSaveHostagesButtonPressedAction();
}

void HostagesModeUnlockedPanelController::OnCloseButtonPressed() {
  if (OnCloseButtonPressedAction) OnCloseButtonPressedAction();
}

void HostagesModeUnlockedPanelController::FadeInBackground() {
  TweenBackground(0.0f, BACKGROUND_ALPHA);
}

void HostagesModeUnlockedPanelController::FadeOutBackground() {
  // Starts at the full 0.8 whatever the current alpha is, so calling it halfway through the
  // fade-in makes the background jump.
  TweenBackground(BACKGROUND_ALPHA, 0.0f);
}

void HostagesModeUnlockedPanelController::AppearPanel() {
  TweenPanel(-PANEL_OFFSET, 0.0f, APPEAR_TIME, engine::EaseType::OutBack, false);
}

void HostagesModeUnlockedPanelController::DisappearPanel() {
  // Carries on in the direction of the entry: -2000 to 0 on the way in, 0 to 2000 on the way out.
  TweenPanel(0.0f, PANEL_OFFSET, DISAPPEAR_TIME, engine::EaseType::InQuint, true);
}

// Left at the tween library's own ease.
void HostagesModeUnlockedPanelController::TweenBackground(float from, float to) {
  const engine::Ref<HostagesModeUnlockedPanelController> self(this);
  engine::TweenSystem::Of(GetScene())
      .Value(
          &Object(), from, to,
          [self](float alpha) {
            if (auto* panel = self.Get()) panel->FadeBackgroundTween(alpha);
          },
          BACKGROUND_TIME);
}

void HostagesModeUnlockedPanelController::TweenPanel(float from, float to, float time, engine::EaseType ease,
                                                     bool destroys) {
  SlidingPanel::Tween(*this, from, to, time, ease, destroys);
}

void HostagesModeUnlockedPanelController::FadeBackgroundTween(float alpha) {
  if (engine::Image* image = backgroundImage.Get()) image->color.a = alpha;
}

void HostagesModeUnlockedPanelController::PanelTween(float value) {
  SlidingPanel::SetHeight(tutorialPanel.Get(), value);
}

void HostagesModeUnlockedPanelController::DestroyPanel() {
  GetScene().Destroy(&Object());
}
