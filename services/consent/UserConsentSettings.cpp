#include "services/consent/UserConsentSettings.h"

#include <algorithm>

#include <nlohmann/json.hpp>

bool UserConsentSettings::IsRequiredToShowForCountryCode(const std::string& countryCode) const {
  if (countryCode.empty()) return true;
  return std::find(countryCodesForShowing.begin(), countryCodesForShowing.end(), countryCode) !=
         countryCodesForShowing.end();
}

void FromJson(const engine::OrderedJson& j, UserConsentSettings& settings) {
  engine::ReadField(j, "ignoreIosGDPR", settings.ignoreIosGDPR);
  engine::ReadField(j, "ignoreIosATT", settings.ignoreIosATT);
  engine::ReadField(j, "useCustomLocalizationForAndroidGDPR", settings.useCustomLocalizationForAndroidGDPR);
  engine::ReadField(j, "termsLink", settings.termsLink);
  engine::ReadField(j, "privacyLink", settings.privacyLink);
  engine::ReadField(j, "setConsentEvenIfNotShown", settings.setConsentEvenIfNotShown);
  engine::ReadField(j, "ignoreCountry", settings.ignoreCountry);
  engine::ReadField(j, "popupPrefab", settings.popupPrefab);
  const auto codes = j.find("countryCodesForShowing");
  if (codes == j.end() || !codes->is_array()) return;
  settings.countryCodesForShowing.clear();
  for (const auto& code : *codes)
    if (code.is_string()) settings.countryCodesForShowing.push_back(code.get<std::string>());
}
