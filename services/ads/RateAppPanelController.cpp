/*
 * Runs a one-answer prompt from creation to its own destruction. Creation starts the fade-in,
 * counts the showing and fills the label. Either button then sets the shared answered flag,
 * reports the choice and starts the fade-out, whose completion destroys the game object. Both
 * fades write the alpha through PanelScaleTween.
 */
#include "services/ads/RateAppPanelController.h"

#include <limits>

#include "core/GameActions.h"
#include "core/audio/AudioController.h"
#include "core/save/Globals.h"
#include "core/save/UserPreferences.h"
#include "core/text/LanguageController.h"
#include "engine/platform/Device.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "services/analytics/YandexAnalyticsController.h"

namespace {

void PlayButtonSound() {
  if (AudioController* audio = AudioController::Instance()) audio->PlayButtonSound();
}

}  // namespace

void RateAppPanelController::OnCreate() {
  AppearPanel();
  // Alpha goes to 0 here, so the start of the fade does not depend on when the tween takes its
  // first step.
  PanelScaleTween(0.0f);
  if (GameActions::RateAppPanelCreated.HasListeners()) GameActions::RateAppPanelCreated.Invoke();
  if (UserPreferences* preferences = UserPreferences::Instance()) {
    int& shown = preferences->playerData.rateAppsShowed;
    // The counter stops at the largest int, because one more step would overflow a signed value.
    if (shown < std::numeric_limits<int>::max()) ++shown;
    preferences->Save();
  }
  if (engine::Text* label = RateAppLabel.Get()) {
    LanguageController* language = LanguageController::Instance();
    label->SetText(language ? language->GetRichString("RateApp_Label") : std::string());
  }
}

void RateAppPanelController::OnRateUsButtonPressed() {
  // Both buttons stay live while the prompt fades out; only the first answer counts.
  if (answered) return;
  // Set before any other work, so that a later press on either button returns early.
  answered = true;
  PlayButtonSound();
  YandexAnalyticsController::RateUs(true);
  if (Globals* globals = Globals::Instance()) engine::Device::OpenUrl(globals->rateAppLink_Android);
  if (UserPreferences* preferences = UserPreferences::Instance()) {
    // Records the press on the rate button; nothing comes back from the opened page.
    preferences->playerData.gameRated = true;
    preferences->Save();
  }
  DisappearPanel();
}

void RateAppPanelController::OnCancelButtonPressed() {
  if (answered) return;
  answered = true;
  YandexAnalyticsController::RateUs(false);
  PlayButtonSound();
  DisappearPanel();
}

void RateAppPanelController::AppearPanel() {
  engine::TweenSystem::Of(GetScene())
      .Value(
          &Object(), 0.0f, 1.0f, [this](float value) { PanelScaleTween(value); }, APPEAR_TIME)
      .SetEase(engine::EaseType::OutQuad)
      .SetRealTime(true);
}

void RateAppPanelController::DisappearPanel() {
  engine::TweenSystem& tweens = engine::TweenSystem::Of(GetScene());
  // A fade-in still running would write the same alpha as the fade-out, so it is stopped first.
  // The new tween starts at 1 whatever alpha had been reached.
  tweens.StopAll(Object());
  tweens
      .Value(
          &Object(), 1.0f, 0.0f, [this](float value) { PanelScaleTween(value); }, DISAPPEAR_TIME)
      .SetEase(engine::EaseType::InQuad)
      .SetRealTime(true)
      .OnComplete([this] { OnDisappearPanelEnd(); });
}

void RateAppPanelController::PanelScaleTween(float value) {
  if (engine::CanvasGroup* group = alphaContent.Get()) group->alpha = value;
}

void RateAppPanelController::OnDisappearPanelEnd() {
  GetScene().Destroy(&Object());
}
