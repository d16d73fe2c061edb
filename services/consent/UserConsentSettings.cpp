/*
 * Decides whether a country requires consent by an exact, case-sensitive search, so "de" does not
 * match "DE".
 */
#include "services/consent/UserConsentSettings.h"

#include <algorithm>

#include <nlohmann/json.hpp>

bool UserConsentSettings::IsRequiredToShowForCountryCode(const std::string& countryCode) const {
  if (countryCode.empty()) return true;
  return std::find(countryCodesForShowing.begin(), countryCodesForShowing.end(), countryCode) !=
         countryCodesForShowing.end();
}
