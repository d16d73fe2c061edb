/*
 * Runs the privacy menu and the notice that carries out a withdrawal. The menu's withdraw button
 * only creates the panel resource named by CANCEL_CONSENT_PANEL and hides the menu; the record and
 * the ad service are changed in ShowRODO, which RODOCancelConsentSucessfully starts at its first
 * frame and which goes on to open the information panel. Both components fade out through
 * RODOPanels::Hide and destroy themselves in OnEndAnimation.
 */
#include "services/consent/RODOPrivacyMenu.h"

#include "core/audio/AudioController.h"
#include "core/boot/BackManager.h"
#include "core/save/Globals.h"
#include "core/save/UserPreferences.h"
#include "engine/data/Template.h"
#include "engine/platform/Device.h"
#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/CanvasGroup.h"
#include "services/consent/RODO.h"
#include "services/consent/RODOPanels.h"
#include "services/consent/UserConsentManager.h"

namespace {

void PlayButtonSound() {
  if (AudioController* audio = AudioController::Instance()) audio->PlayButtonSound();
}

void CreatePanel(const char* resource) {
  if (!engine::Instantiate(resource)) engine::Log::Error(std::string("No panel \"") + resource + "\"");
}

}  // namespace

void RODOPrivacyMenu::OnCreate() {
  // A canvas group on the object means that the template brought its own look, so nothing is built
  // over it.
  if (!Object().GetComponent<engine::CanvasGroup>())
    RODOPanels::Build(Object(), "Privacy",
                      "You agreed that we may use data about your device for advertisements.",
                      {{"Privacy policy", [this] { OnClickPrivacy(); }},
                       {"Withdraw", [this] { OnClickCancelConsent(); }},
                       {"Back", [this] { OnBackAction(); }}});
  if (BackManager* back = BackManager::Instance()) back->RegisterObject(this);
}

void RODOPrivacyMenu::OnClickPrivacy() {
  PlayButtonSound();
  if (Globals* globals = Globals::Instance()) engine::Device::OpenUrl(globals->privacyPolicyLink);
}

void RODOPrivacyMenu::OnClickCancelConsent() {
  PlayButtonSound();
  CreatePanel(RODO::CANCEL_CONSENT_PANEL);
  Hide();
}

void RODOPrivacyMenu::OnBackAction() {
  PlayButtonSound();
  Hide();
}

void RODOPrivacyMenu::Hide() {
  // Back and Withdraw both lead here; the flag keeps a second call from starting another fade and
  // running OnEndAnimation twice.
  if (hiding) return;
  hiding = true;
  RODOPanels::Hide(Object(), [this] { OnEndAnimation(); });
}

void RODOPrivacyMenu::OnEndAnimation() {
  // Unregistered while the menu still exists, so the back manager is not left with a destroyed
  // object.
  if (BackManager* back = BackManager::Instance()) back->UnregisterObject(this);
  GetScene().Destroy(&Object());
}

void RODOCancelConsentSucessfully::OnCreate() {
  if (!Object().GetComponent<engine::CanvasGroup>())
    RODOPanels::Build(Object(), "Consent withdrawn", "We no longer use data about your device.", {});
  if (BackManager* back = BackManager::Instance()) back->RegisterObject(this);
}

void RODOCancelConsentSucessfully::OnFirstFrame() {
  StartRoutine(ShowRODO());
}

engine::Routine RODOCancelConsentSucessfully::ShowRODO() {
  if (UserPreferences* preferences = UserPreferences::Instance()) {
    // The withdrawal is written before the wait, so quitting during the pause does not undo it.
    preferences->playerData.RODOAccepted = false;
    preferences->Save();
  }
  // Withdrawing also tells the ad service that consent is withdrawn, and the next start hears it too.
  UserConsentManager::Instance().WithdrawConsent();
  if (Globals* globals = Globals::Instance()) globals->OnRodoConsentWithhold();
  co_await engine::WaitSeconds(waitSeconds);
  // The question is opened before the notice starts to fade, so the two overlap for a moment.
  CreatePanel(RODO::INFO_PANEL);
  RODOPanels::Hide(Object(), [this] { OnEndAnimation(); });
}

void RODOCancelConsentSucessfully::OnEndAnimation() {
  GetScene().Destroy(&Object());
}
