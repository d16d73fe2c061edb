/*
 * Runs the options panel from sliding in to destroying itself. Creation registers it for the back
 * key, fills the texts, puts the panel in its hidden pose and starts two tweens, one for the
 * shadow's alpha and one for the body's position. The switches update the panel's flag, the
 * player's record and the audio where it applies, then save. Leaving plays both tweens backwards,
 * and the end of the shadow's fade destroys the panel.
 */
#include "ui/options/OptionsPanelController.h"

#include <algorithm>

#include "core/audio/AudioController.h"
#include "core/audio/VibrationController.h"
#include "core/boot/BackManager.h"
#include "core/save/Globals.h"
#include "core/save/UserPreferences.h"
#include "core/text/LanguageController.h"
#include "engine/platform/Device.h"
#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiScreen.h"
#include "ui/options/UI_OptionsToggle.h"

namespace {

void PlayButtonSound() {
  if (AudioController* audio = AudioController::Instance()) audio->PlayButtonSound();
}

void SaveRecord() {
  if (UserPreferences* preferences = UserPreferences::Instance()) preferences->Save();
}

// Taking a pointer to a Globals member lets each button name its link while the null check stays
// in one place.
void OpenLink(std::string Globals::*link) {
  if (Globals* globals = Globals::Instance()) engine::Device::OpenUrl(globals->*link);
}

// Uses language without checking it, so callers must make sure it is not null, as FillTexts does.
void SetText(const engine::Ref<engine::Text>& text, const LanguageController* language, const char* key) {
  if (engine::Text* t = text.Get()) t->SetText(language->GetString(key));
}

void ShowToggle(const engine::Ref<UI_OptionsToggle>& toggle, bool on) {
  if (UI_OptionsToggle* t = toggle.Get()) t->SetToggle(on, 0.0f);
}

}  // namespace

void OptionsPanelController::OnCreate() {
  if (BackManager* back = BackManager::Instance()) back->RegisterObject(this);
  FillTexts();
  // Must come before AnimateIN: the slide interpolates between the two positions set here, and the
  // hidden pose keeps the panel from showing in place before the tweens begin.
  SetStartingAnimationValues();
  AnimateIN();
}

void OptionsPanelController::FillTexts() {
  const LanguageController* language = LanguageController::Instance();
  if (!language) return;
  SetText(label, language, TITLE_KEY);
  SetText(privacyText, language, PRIVACY_KEY);
  SetText(rateText, language, RATE_KEY);
  SetText(ourGamesText, language, OUR_GAMES_KEY);
}

void OptionsPanelController::SetupMusicAndSoundButtons() {
  UserPreferences* preferences = UserPreferences::Instance();
  if (!preferences) return;
  const PlayerData& record = preferences->playerData;
  // Each flag is set before its toggle is shown, so if the toggle reports that same value back,
  // the handler returns early without a click sound or a save.
  IsSoundOn = record.sound;
  ShowToggle(soundToggle, IsSoundOn);
  IsMusicOn = record.music;
  ShowToggle(musicToggle, IsMusicOn);
  IsVibrationOn = record.vibration;
  ShowToggle(hapticToggle, IsVibrationOn);
  // Once the game has been rated, the button stays hidden whenever the panel is set up.
  if (record.gameRated) HideRateButton();
}

void OptionsPanelController::SoundOnOff(bool onOff) {
  if (onOff == IsSoundOn) return;
  // Heard before the effects go quiet.
  PlayButtonSound();
  IsSoundOn = onOff;
  if (UserPreferences* preferences = UserPreferences::Instance()) preferences->playerData.sound = onOff;
  // Takes the opposite of the flag: turning sound on passes false.
  if (AudioController* audio = AudioController::Instance()) audio->ToggleEffectsAudio(!IsSoundOn);
  SaveRecord();
}

void OptionsPanelController::MusicOnOff(bool onOff) {
  if (onOff == IsMusicOn) return;
  // The click is an effect and not music, so its place before the music switch is not critical,
  // unlike in SoundOnOff.
  PlayButtonSound();
  IsMusicOn = onOff;
  if (UserPreferences* preferences = UserPreferences::Instance()) preferences->playerData.music = onOff;
  if (AudioController* audio = AudioController::Instance()) audio->ToggleMusicAudio(!IsMusicOn);
  SaveRecord();
}

void OptionsPanelController::VibrationOnOff(bool onOff) {
  if (onOff == IsVibrationOn) return;
  PlayButtonSound();
  IsVibrationOn = onOff;
  if (UserPreferences* preferences = UserPreferences::Instance()) preferences->playerData.vibration = onOff;
  SaveRecord();
  // After storing, so the gate lets it through.
  if (IsVibrationOn) VibrationController::Haptic(engine::HapticType::MediumImpact);
}

void OptionsPanelController::OnPrivatePolicyButton() {
  PlayButtonSound();
  OpenLink(&Globals::privacyPolicyLink);
}

void OptionsPanelController::OnTermsButton() {
  PlayButtonSound();
  OpenLink(&Globals::termsLink);
}

void OptionsPanelController::OurGamesPressed() {
  PlayButtonSound();
  OpenLink(&Globals::ourGamesLink);
}

void OptionsPanelController::OnRateAppButton() {
  if (UserPreferences* preferences = UserPreferences::Instance()) {
    // Marked as rated and saved before the link opens, since opening it can take the player out of
    // the game. Pressing the button is enough; no rating is confirmed.
    preferences->playerData.gameRated = true;
    preferences->Save();
  }
  HideRateButton();
  PlayButtonSound();
  OpenLink(&Globals::rateAppLink);
}

void OptionsPanelController::OnPrivacyMenuButton() {
  PlayButtonSound();
  const engine::Template* menu = privacyMenuPrefab.Get();
  if (!menu) {
    engine::Log::Error("The options panel has no privacy menu template");
    return;
  }
  engine::Instantiate(GetScene(), *menu, nullptr, nullptr);
}

void OptionsPanelController::HideRateButton() {
  if (engine::Button* button = rateButton.Get()) button->Object().SetActive(false);
}

void OptionsPanelController::OnOptionExit() {
  if (!currentlyInExit) {
    // The flag only limits the click sound to the first exit. AnimateOUT runs on every call.
    currentlyInExit = true;
    PlayButtonSound();
  }
  AnimateOUT();
}

void OptionsPanelController::OnBackAction() {
  // Unregistered first, so further back presses are not sent to a panel that is already leaving.
  if (BackManager* back = BackManager::Instance()) back->UnregisterObject(this);
  OnOptionExit();
}

void OptionsPanelController::AnimateIN() {
  FadeShadow(FADE_IN_TIME, 0.0f, true);
  SlidePanel(SLIDE_IN_TIME, 0.0f, true);
}

void OptionsPanelController::AnimateOUT() {
  // A second exit restarts the way out instead of racing the first one to the end.
  engine::TweenSystem::Of(GetScene()).StopAll(Object());
  // The panel is destroyed when this fade ends, so its delay plus its duration must cover
  // SLIDE_OUT_TIME or the slide is cut short.
  FadeShadow(FADE_OUT_TIME, FADE_OUT_DELAY, false);
  SlidePanel(SLIDE_OUT_TIME, 0.0f, false);
}

void OptionsPanelController::SetStartingAnimationValues() {
  // The start is one screen height away from the resting place, which puts a body no taller than
  // the screen out of view.
  PanelPos_Start = {0.0f, static_cast<float>(engine::UiScreen::Height())};
  PanelPos_Finish = {0.0f, 0.0f};
  FadingTween(0.0f);
  if (engine::RectTransform* body = scalableContent.Get()) body->anchoredPosition = PanelPos_Start;
}

void OptionsPanelController::FadeShadow(float time, float delay, bool direction) {
  const engine::Ref<OptionsPanelController> self(this);
  // The value runs from 0 to 1 on the way in and from 1 to 0 on the way out, whatever the alpha is
  // at that moment. Leaving halfway through the fade in therefore starts from full shadow.
  engine::TweenHandle tween = engine::TweenSystem::Of(GetScene())
                                  .Value(
                                      &Object(), direction ? 0.0f : 1.0f, direction ? 1.0f : 0.0f,
                                      [self](float v) {
                                        if (OptionsPanelController* panel = self.Get()) panel->FadingTween(v);
                                      },
                                      time)
                                  .SetDelay(delay)
                                  .SetEase(engine::EaseType::Linear);
  // Only the way out ends in destruction; the fade in leaves the panel standing.
  if (!direction)
    tween.OnComplete([self] {
      if (OptionsPanelController* panel = self.Get()) panel->DestroyPanel();
    });
}

void OptionsPanelController::SlidePanel(float time, float delay, bool direction) {
  const engine::Ref<OptionsPanelController> self(this);
  engine::TweenSystem::Of(GetScene())
      .Value(
          &Object(), direction ? 0.0f : 1.0f, direction ? 1.0f : 0.0f,
          [self](float v) {
            if (OptionsPanelController* panel = self.Get()) panel->SlidingTween(v);
          },
          time)
      .SetDelay(delay)
      .SetEase(direction ? engine::EaseType::OutQuad : engine::EaseType::InBack);
}

void OptionsPanelController::FadingTween(float value) {
  if (engine::CanvasGroup* shadow = shadowPanel.Get()) shadow->alpha = value;
}

void OptionsPanelController::SlidingTween(float value) {
  // InBack first pulls slightly backwards, which on the way out gives values just above 1.
  // Clamping holds the body at its resting place until the value drops below 1. On a screen 1920
  // high, 0.25 then puts it at 1920 - 1920 * 0.25 = 1440.
  const float t = std::clamp(value, 0.0f, 1.0f);
  if (engine::RectTransform* body = scalableContent.Get())
    body->anchoredPosition = PanelPos_Start + (PanelPos_Finish - PanelPos_Start) * t;
}

void OptionsPanelController::DestroyPanel() {
  GetScene().Destroy(&Object());
}
