/*
 * Shows the privacy question over the game and records a yes. OnCreate builds the look if the
 * template gave none, then fades the panel in; agreeing saves the record, tells the listeners and
 * the ad side, and ends in DestroyPanel, which fades out and destroys the object. The closing flag
 * is set there and makes further presses on Agree do nothing.
 */
#include "services/consent/RODOInfoPanelController.h"

#include "core/audio/AudioController.h"
#include "core/boot/BackManager.h"
#include "core/save/Globals.h"
#include "core/save/UserPreferences.h"
#include "engine/platform/Device.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Easing.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/CanvasGroup.h"
#include "services/consent/RODO.h"
#include "services/consent/RODOPanels.h"
#include "services/consent/UserConsentManager.h"

void RODOInfoPanelController::OnCreate() {
  GetScene().DontDestroyOnLoad(&Object());
  if (!fadeGroup)
    fadeGroup = RODOPanels::Build(
        Object(), "Your privacy",
        "We use data about your device to show you advertisements. Please read our privacy policy and agree "
        "to go on.",
        {{"Privacy policy", [this] { OpenPrivacyPolicy(); }},
         {"Terms", [this] { OpenTermsOfService(); }},
         {"Agree", [this] { OnAgreeButtonPressed(); }}});
  if (BackManager* back = BackManager::Instance()) back->RegisterObject(this);
  SetFadeAmount(0.0f);
  engine::TweenSystem::Of(GetScene())
      .Value(
          &Object(), 0.0f, 1.0f, [this](float amount) { SetFadeAmount(amount); }, FADE_SECONDS)
      .SetEase(engine::EaseType::OutExpo);
}

void RODOInfoPanelController::OpenTermsOfService() {
  if (Globals* globals = Globals::Instance()) engine::Device::OpenUrl(globals->termsLink);
}

void RODOInfoPanelController::OpenPrivacyPolicy() {
  if (Globals* globals = Globals::Instance()) engine::Device::OpenUrl(globals->privacyPolicyLink);
}

void RODOInfoPanelController::OnAgreeButtonPressed() {
  if (closing) return;
  if (AudioController* audio = AudioController::Instance()) audio->PlayButtonSound();
  if (UserPreferences* preferences = UserPreferences::Instance()) {
    // Saved before the listeners run, so one that reads the record finds the agreement already in
    // it.
    preferences->playerData.RODOAccepted = true;
    preferences->Save();
  }
  if (RODO::OnRodoAccepted.HasListeners()) RODO::OnRodoAccepted.Invoke();
  // Agreeing again also tells the ad service that consent is given, in this start and the next.
  UserConsentManager::Instance().SetConsent();
  if (Globals::services->reconfigureAds) Globals::services->reconfigureAds(true);
  DestroyPanel();
}

void RODOInfoPanelController::DestroyPanel() {
  closing = true;
  engine::CanvasGroup* group = fadeGroup.Get();
  if (group) {
    group->interactable = false;
    // The fade-in may still be running; left alone, it would go on calling SetFadeAmount, pull
    // alpha back up and make the group interactable again past 0.9.
    engine::TweenSystem::Of(GetScene()).StopAll(Object());
    engine::TweenSystem::Of(GetScene()).FadeTo(group->Object(), 0.0f, FADE_SECONDS);
  }
  // The delay equals the fade's length, so the object lives until the fade-out ends.
  GetScene().Destroy(&Object(), FADE_SECONDS);
}

void RODOInfoPanelController::SetFadeAmount(float amount) {
  if (engine::CanvasGroup* group = fadeGroup.Get()) {
    group->alpha = amount;
    // The bound itself is excluded: 0.9 still ignores presses, 0.95 takes them.
    group->interactable = amount > INTERACTABLE_FROM;
  }
}
