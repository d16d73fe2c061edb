/*
 * Binds the consent components to string names in the registry, so that template data can name a
 * component, fill its fields and call its operations. The compiler checks the member pointers but
 * not the strings: renaming a member breaks the build here, while changing a string still compiles
 * and no longer matches data written with the old name.
 */
#include "services/consent/ConsentRegistration.h"

#include "engine/data/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "services/consent/GDPRWindowController.h"
#include "services/consent/RODOInfoPanelController.h"
#include "services/consent/RODOPrivacyMenu.h"

void RegisterConsentComponents(engine::ComponentRegistry& registry) {
  // A template that sets _acceptButton takes over the whole look: OnCreate builds the default
  // elements only while that field is empty, so the other fields then hold just what the template
  // gives.
  registry.Register<GDPRWindowController>("GDPRWindowController")
      .Field("_headerText", &GDPRWindowController::_headerText)
      .Field("_gdprText", &GDPRWindowController::_gdprText)
      .Field("_termsText", &GDPRWindowController::_termsText)
      .Field("_privacyText", &GDPRWindowController::_privacyText)
      .Field("_acceptText", &GDPRWindowController::_acceptText)
      .Field("hindiBlock", &GDPRWindowController::hindiBlock)
      .Field("_acceptButton", &GDPRWindowController::_acceptButton)
      .Field("_termsButton", &GDPRWindowController::_termsButton)
      .Field("_privacyButton", &GDPRWindowController::_privacyButton);
  registry.Register<hindiGlyph>("hindiGlyph").Field("hindiText", &hindiGlyph::hindiText);
  registry.Register<ATTDialog>("ATTDialog");
  // An empty fadeGroup makes OnCreate build the panel in code.
  registry.Register<RODOInfoPanelController>("RODOInfoPanelController")
      .Field("fadeGroup", &RODOInfoPanelController::fadeGroup)
      .Operation("OpenTermsOfService", &RODOInfoPanelController::OpenTermsOfService)
      .Operation("OpenPrivacyPolicy", &RODOInfoPanelController::OpenPrivacyPolicy)
      .Operation("OnAgreeButtonPressed", &RODOInfoPanelController::OnAgreeButtonPressed)
      .Operation("DestroyPanel", &RODOInfoPanelController::DestroyPanel)
      .Operation("SetFadeAmount", &RODOInfoPanelController::SetFadeAmount);
  registry.Register<RODOPrivacyMenu>("RODOPrivacyMenu")
      .Operation("OnClickCancelConsent", &RODOPrivacyMenu::OnClickCancelConsent)
      .Operation("OnClickPrivacy", &RODOPrivacyMenu::OnClickPrivacy)
      .Operation("OnEndAnimation", &RODOPrivacyMenu::OnEndAnimation);
  registry.Register<RODOCancelConsentSucessfully>("RODOCancelConsentSucessfully")
      .Field("waitSeconds", &RODOCancelConsentSucessfully::waitSeconds)
      .Operation("OnEndAnimation", &RODOCancelConsentSucessfully::OnEndAnimation);
}
