#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "services/consent/UserConsentLocalization.h"
#include "services/consent/UserConsentSettings.h"

namespace engine {
class HttpGetRequest;
}

// Settles once per start whether the player agreed to the use of personal data for advertising: the
// stored answer, the country (from the geo-IP service at the run setting "consent.geoip_url") and, where
// the country requires it and nothing is stored, the pop-up. A plain object made on first use.
class UserConsentManager {
 public:
  static constexpr int ManagerVersionMajor = 2;
  static constexpr int ManagerVersionMinor = 4;
  static constexpr int ManagerVersionBuild = 0;
  static constexpr bool release = true;
  static constexpr const char* PlayerPrefsConsentKey = "cons";
  static constexpr const char* GDPRSettingsFileName = "UserConsentSettings";
  static constexpr const char* GDPRLocalizationFileName = "UserConsentLocalization";
  static constexpr const char* GEOIP_URL_SETTING = "consent.geoip_url";
  static constexpr long COUNTRY_TIMEOUT_MS = 1000;
  static constexpr const char* LOG_PREFIX = "[Orvane User Consent Manager] ";

  // One manager for each engine context, made at first use.
  static UserConsentManager& Instance();

  UserConsentManager();
  ~UserConsentManager();

  bool HasUserConsent() const { return _hasUserConsent; }
  // Calls `onConfirmed` once the game may go on: within the call when no question or request is needed,
  // else later on the main thread. An empty continuation is simply not called.
  void HandleGdpr(std::function<void()> onConfirmed);
  void SetConsent();
  // Forgets the stored agreement, so the next start asks or goes on without consent.
  void WithdrawConsent();
  void ConsentRequiredForUser(std::function<void(bool)> done);
  // The country code, or "" when the request failed, timed out or its answer could not be read.
  void GetCountry(std::function<void(std::string)> done);
  void ShowGdprWithoutConsent();
  void ShowGdprWithoutConsentWithLanguage(const std::string& languageIso);

  const UserConsentSettings& Settings() const { return _userConsentSettings; }
  UserConsentSettings& Settings() { return _userConsentSettings; }
  UserConsentLocalization& Localization() { return _userConsentLocalization; }

  // The country out of the geo-IP answer: its "country_code", "" when the answer is not a JSON object.
  static std::string ReadCountryCode(const std::string& reply);

 private:
  void ShowGdprScreen(std::function<void()> onConfirmed, bool ignoreConsent);

  bool _hasUserConsent = false;
  UserConsentSettings _userConsentSettings;
  UserConsentLocalization _userConsentLocalization;
  std::map<int, std::unique_ptr<engine::HttpGetRequest>> countryRequests;
  int lastCountryRequest = 0;
  std::shared_ptr<int> life = std::make_shared<int>(0);  // callbacks from the queue check it first
};
