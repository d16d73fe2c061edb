#pragma once

#include <string>
#include <vector>

#include "engine/platform/JsonRecord.h"

// The consent module's settings asset (resource "UserConsentSettings").
struct UserConsentSettings {
  bool ignoreIosGDPR = false;
  bool ignoreIosATT = false;
  bool useCustomLocalizationForAndroidGDPR = false;
  std::string termsLink;
  std::string privacyLink;
  bool setConsentEvenIfNotShown = false;
  bool ignoreCountry = false;
  std::vector<std::string> countryCodesForShowing;
  std::string popupPrefab;  // template path of the pop-up

  // True for an empty code (the country is unknown), else exactly when the list holds the code.
  bool IsRequiredToShowForCountryCode(const std::string& countryCode) const;

  template <class Self, class Field>
  static void VisitFields(Self& self, Field& field) {
    field("ignoreIosGDPR", self.ignoreIosGDPR);
    field("ignoreIosATT", self.ignoreIosATT);
    field("useCustomLocalizationForAndroidGDPR", self.useCustomLocalizationForAndroidGDPR);
    field("termsLink", self.termsLink);
    field("privacyLink", self.privacyLink);
    field("setConsentEvenIfNotShown", self.setConsentEvenIfNotShown);
    field("ignoreCountry", self.ignoreCountry);
    field("countryCodesForShowing", self.countryCodesForShowing);
    field("popupPrefab", self.popupPrefab);
  }
};
