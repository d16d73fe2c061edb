/*
 * Opens, animates and closes the coin shop panel. The panel starts transparent and one screen
 * height below its place, then tweens in; going back plays the reverse and destroys the object
 * after a delay. Both tweens run through FadingTween and SlidingTween, which also set the starting
 * state. The coin text follows the player's money through a callback held from creation to
 * destruction.
 */
#include "ui/shop/UI_IAPPanel.h"

#include <string>

#include "core/audio/AudioController.h"
#include "core/boot/BackManager.h"
#include "core/save/PlayerCurrency.h"
#include "engine/data/Template.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/UiScreen.h"

UI_IAPPanel* UI_IAPPanel::CrateIAPPanel() {
  // A panel already in the scene is handed back, so asking twice does not stack two of them.
  if (engine::Scene* scene = engine::Scene::Current())
    if (UI_IAPPanel* open = scene->FindObjectOfType<UI_IAPPanel>()) return open;
  engine::GameObject* made =
      engine::Instantiate(engine::UiScreen::HasNotch() ? NOTCH_PANEL_PATH : PANEL_PATH);
  // Callers must expect null when nothing could be instantiated or the template carries no panel
  // component.
  return made ? made->GetComponent<UI_IAPPanel>() : nullptr;
}

void UI_IAPPanel::OnCreate() {
  PlayerCurrency::OnMoneyValueChanged.Register(Observable::Callback<>::Of(this, &UI_IAPPanel::UpdateCoins));
}

void UI_IAPPanel::OnDestroyed() {
  // Has to name the same object and method as in OnCreate; a callback left behind would point at a
  // destroyed panel.
  PlayerCurrency::OnMoneyValueChanged.Unregister(Observable::Callback<>::Of(this, &UI_IAPPanel::UpdateCoins));
}

void UI_IAPPanel::OnFirstFrame() {
  // Comes before AnimatePanel, because the tweens start from the alpha and position found at that
  // moment.
  setStartingAnimationValues();
  if (BackManager* back = BackManager::Instance()) back->RegisterObject(this);
  // Settles the nested layouts at once, so that the sections do not shift while they slide in.
  for (engine::LayoutGroup* group : Object().GetComponentsInChildren<engine::LayoutGroup>())
    if (auto* rect = group->GetComponent<engine::RectTransform>())
      engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
  AnimatePanel(true);
  // The callback reports only changes, so the first amount is written by hand.
  UpdateCoins();
}

void UI_IAPPanel::OnBackAction() {
  if (AudioController* audio = AudioController::Instance()) audio->PlayButtonSound();
  AnimatePanel(false);
  // The object has to outlive the closing tweens, which are tied to it and call back into this
  // panel.
  StartRoutine(DestroyLater());
}

void UI_IAPPanel::UpdateCoins() {
  if (engine::Text* text = coinsText.Get()) text->text = std::to_string(PlayerCurrency::Money());
}

void UI_IAPPanel::AnimatePanel(bool goesIn) {
  if (goesIn) {
    // On the way in the shadow starts first and the sections follow; on the way out the sections
    // leave first and the shadow lingers.
    FadeShadow(FADE_TIME, 0.0f, true);
    SlideSections(SLIDE_TIME, SLIDE_IN_DELAY, true);
  } else {
    FadeShadow(FADE_TIME, FADE_OUT_DELAY, false);
    SlideSections(SLIDE_TIME, 0.0f, false);
  }
}

// With the scaler following the width, the canvas is as tall as the screen's shape makes it.
void UI_IAPPanel::setStartingAnimationValues() {
  const engine::CanvasScaler* scaler = GetComponent<engine::CanvasScaler>();
  // Any match other than exactly 1 is treated as following the width, and a width of 0 falls
  // through to the reference height, avoiding the division.
  if (scaler && scaler->matchWidthOrHeight != 1.0f && engine::UiScreen::Width() > 0) {
    // With a reference width of 1080 on a 1440 by 3200 screen this is 1080 / 1440 * 3200 = 2400
    // canvas units.
    ScreenHeight = scaler->referenceResolution.x / static_cast<float>(engine::UiScreen::Width()) *
                   static_cast<float>(engine::UiScreen::Height());
  } else if (scaler) {
    ScreenHeight = scaler->referenceResolution.y;
  }
  FadingTween(0.0f);
  SlidingTween(-ScreenHeight);
}

void UI_IAPPanel::FadeShadow(float time, float delay, bool fadesIn) {
  const engine::CanvasGroup* shadow = ShadowPanel.Get();
  // Starts from the present alpha, so closing while still fading in does not jump.
  const float from = shadow ? shadow->alpha : 0.0f;
  engine::TweenSystem::Of(GetScene())
      .Value(
          &Object(), from, fadesIn ? 1.0f : 0.0f, [this](float value) { FadingTween(value); }, time)
      .SetDelay(delay)
      .SetEase(engine::EaseType::Linear);
}

void UI_IAPPanel::SlideSections(float time, float delay, bool goesIn) {
  const engine::RectTransform* content = ScalableContent.Get();
  // Likewise from the present position. The target is 0 for the resting place or a full canvas
  // height below it.
  const float from = content ? content->anchoredPosition.y : 0.0f;
  engine::TweenSystem::Of(GetScene())
      .Value(
          &Object(), from, goesIn ? 0.0f : -ScreenHeight, [this](float value) { SlidingTween(value); }, time)
      .SetDelay(delay)
      .SetEase(engine::EaseType::OutQuad);
}

void UI_IAPPanel::FadingTween(float value) {
  if (engine::CanvasGroup* shadow = ShadowPanel.Get()) shadow->alpha = value;
  // The back button fades together with the shadow, though only the shadow's alpha is read as the
  // start.
  if (engine::CanvasGroup* back = BackButton.Get()) back->alpha = value;
}

void UI_IAPPanel::SlidingTween(float value) {
  if (engine::RectTransform* content = ScalableContent.Get()) content->anchoredPosition.y = value;
}

engine::Routine UI_IAPPanel::DestroyLater() {
  co_await engine::WaitSeconds(DESTROY_DELAY);
  // Destroys the whole panel object, not just this component, which also leads to the
  // unregistering in OnDestroyed.
  GetScene().Destroy(&Object());
}
