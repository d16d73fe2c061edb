/*
 * Moves the card and fades the background side by side, in on creation and out on the OK press.
 * Both ways share TweenBackground and TweenPanel, and only the way out passes true for destroys,
 * which SlidingPanel receives.
 */
#include "ui/tutorial/TutorialController.h"

#include "core/audio/AudioController.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/panels/SlidingPanel.h"

void TutorialController::OnCreate() {
  // The starting values are set at once, so the card is not seen in its final place before the
  // tweens take their first step.
  FadeBackgroundTween(0.0f);
  TweenBackground(0.0f, BACKGROUND_ALPHA);
  PanelTween(-PANEL_OFFSET);
  // Runs from 2000 below up to 0, and OutBack carries it slightly above 0 before it settles.
  TweenPanel(-PANEL_OFFSET, 0.0f, APPEAR_TIME, engine::EaseType::OutBack, false);
}

// The way out starts from the shown values even when the way in has not finished.
void TutorialController::OnOkButtonPressed() {
  if (AudioController* audio = AudioController::Instance()) audio->PlayButtonSound();
  // This fade and the slide out both take 0.3 seconds, so the screen clears as the card leaves.
  TweenBackground(BACKGROUND_ALPHA, 0.0f);
  TweenPanel(0.0f, PANEL_OFFSET, DISAPPEAR_TIME, engine::EaseType::InQuint, true);
}

void TutorialController::TweenBackground(float from, float to) {
  const engine::Ref<TutorialController> self(this);
  engine::TweenSystem::Of(GetScene())
      .Value(
          &Object(), from, to,
          [self](float alpha) {
            if (auto* panel = self.Get()) panel->FadeBackgroundTween(alpha);
          },
          BACKGROUND_TIME)
      .SetEase(engine::EaseType::Linear);
}

void TutorialController::TweenPanel(float from, float to, float time, engine::EaseType ease, bool destroys) {
  SlidingPanel::Tween(*this, from, to, time, ease, destroys);
}

void TutorialController::FadeBackgroundTween(float alpha) {
  // Only the alpha changes; the image keeps its own colour.
  if (engine::Image* image = backgroundImage.Get()) image->color.a = alpha;
}

void TutorialController::PanelTween(float y) {
  SlidingPanel::SetHeight(tutorialPanel.Get(), y);
}

void TutorialController::DestroyPanel() {
  GetScene().Destroy(&Object());
}
