/*
 * Slides the mode panel in when it appears and out again on the back action, then destroys it. The
 * first frame puts the parts at their hidden positions, and AnimatePanel starts three tweens:
 * shadow, top bar and sections. Leaving uses the same tweens towards the hidden ends. Each tween
 * starts from the part's present value, so a panel closed while still arriving turns round from
 * where it stands. screeWidth is measured once and serves both directions.
 */
#include "ui/menu/GameModePanelController.h"

#include "core/audio/AudioController.h"
#include "core/boot/BackManager.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiScreen.h"

void GameModePanelController::OnCreate() {
  if (BackManager* back = BackManager::Instance()) back->RegisterObject(this);
}

void GameModePanelController::OnFirstFrame() {
  // Has to precede AnimatePanel, whose tweens take their starting values from where the parts
  // stand.
  SetStartingAnimationValues();
  AnimatePanel(true);
}

void GameModePanelController::OnBackAction() {
  if (AudioController* audio = AudioController::Instance()) audio->PlayButtonSound();
  AnimatePanel(false);
  // The object must outlive the tweens just started, so it is destroyed by a delayed routine and
  // not here.
  StartRoutine(DestroyLater());
}

// On the way out the sections move from 0 to 0.2 s, the shadow fades from 0.1 to 0.3 s and the top
// bar moves from 0 to 0.3 s. On the way in the sections and shadow take 0.4 s together.
void GameModePanelController::AnimatePanel(bool goesIn) {
  const float time = goesIn ? IN_TIME : OUT_TIME;
  FadeShadow(time, goesIn ? 0.0f : SHADOW_OUT_DELAY, goesIn);
  SlideTopPanel(TOP_TIME, 0.0f, goesIn);
  SlideSections(time, 0.0f, goesIn);
}

// The screen's width in canvas units, whichever side the scaler matches.
void GameModePanelController::SetStartingAnimationValues() {
  const engine::CanvasScaler* scaler = GetComponent<engine::CanvasScaler>();
  // At exactly 1 the canvas keeps the reference height and its width follows the screen's shape: a
  // reference height of 1920 on a 1080 x 2400 screen gives 1920 * 1080 / 2400 = 864. Other values
  // take the reference width. With no scaler or a zero screen height, screeWidth stays as it was.
  if (scaler && scaler->matchWidthOrHeight != 1.0f) {
    screeWidth = scaler->referenceResolution.x;
  } else if (scaler && engine::UiScreen::Height() > 0) {
    screeWidth = scaler->referenceResolution.y * static_cast<float>(engine::UiScreen::Width()) /
                 static_cast<float>(engine::UiScreen::Height());
  }
  // The tween callbacks are called directly here to place the parts at once.
  FadingTween(0.0f);
  SlidingTween(screeWidth);
  SlidingTopTween(TOP_HIDDEN_Y);
}

void GameModePanelController::FadeShadow(float time, float delay, bool fadesIn) {
  // If the shadow is absent the tween still runs, from 0, and FadingTween does nothing. The two
  // slides below treat their parts in the same way.
  const engine::CanvasGroup* shadow = ShadowPanel.Get();
  engine::TweenSystem::Of(GetScene())
      .Value(
          &Object(), shadow ? shadow->alpha : 0.0f, fadesIn ? 1.0f : 0.0f,
          [this](float value) { FadingTween(value); }, time)
      .SetDelay(delay)
      .SetEase(engine::EaseType::Linear);
}

void GameModePanelController::SlideTopPanel(float time, float delay, bool goesIn) {
  const engine::RectTransform* top = TopPanel.Get();
  engine::TweenSystem::Of(GetScene())
      .Value(
          &Object(), top ? top->anchoredPosition.y : 0.0f, goesIn ? 0.0f : TOP_HIDDEN_Y,
          [this](float value) { SlidingTopTween(value); }, time)
      .SetDelay(delay)
      .SetEase(engine::EaseType::OutCubic);
}

// The sections rest at x = 0 and hide one screen width to the right.
void GameModePanelController::SlideSections(float time, float delay, bool goesIn) {
  const engine::RectTransform* content = ScalableContent.Get();
  engine::TweenSystem::Of(GetScene())
      .Value(
          &Object(), content ? content->anchoredPosition.x : 0.0f, goesIn ? 0.0f : screeWidth,
          [this](float value) { SlidingTween(value); }, time)
      .SetDelay(delay)
      .SetEase(engine::EaseType::OutQuad);
}

void GameModePanelController::FadingTween(float value) {
  if (engine::CanvasGroup* shadow = ShadowPanel.Get()) shadow->alpha = value;
}

void GameModePanelController::SlidingTween(float value) {
  if (engine::RectTransform* content = ScalableContent.Get()) content->anchoredPosition.x = value;
}

void GameModePanelController::SlidingTopTween(float value) {
  if (engine::RectTransform* top = TopPanel.Get()) top->anchoredPosition.y = value;
}

engine::Routine GameModePanelController::DestroyLater() {
  co_await engine::WaitSeconds(DESTROY_DELAY);
  GetScene().Destroy(&Object());
}
