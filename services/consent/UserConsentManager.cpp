/*
 * Carries the consent question through steps that may finish later: HandleGdpr reads the stored
 * answer, ConsentRequiredForUser decides from the settings or the country whether consent is
 * required, and ShowGdprScreen asks when none is stored. The continuation travels along these
 * steps and runs whether or not the country could be found. _hasUserConsent is loaded from storage
 * in HandleGdpr, so before that call it does not reflect an earlier start's answer. Country
 * requests stay in a map until answered, and the life token tells late callbacks whether the
 * manager still exists.
 */
#include "services/consent/UserConsentManager.h"

#include <nlohmann/json.hpp>

#include "engine/EngineContext.h"
#include "engine/data/Resources.h"
#include "engine/data/Template.h"
#include "engine/platform/Device.h"
#include "engine/platform/HttpGetRequest.h"
#include "engine/platform/KeyValueSettings.h"
#include "engine/platform/Log.h"
#include "engine/platform/MainThreadQueue.h"
#include "engine/platform/RunConfig.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "services/consent/GDPRWindowController.h"

namespace {

struct ManagerSlot {
  std::unique_ptr<UserConsentManager> manager;
};

// Returns a reference so that Instance can fill the context's empty slot in place.
std::unique_ptr<UserConsentManager>& Slot() {
  return engine::EngineContext::Current().Table<ManagerSlot>().manager;
}

std::string Prefixed(const std::string& line) {
  return UserConsentManager::LOG_PREFIX + line;
}

// The pop-up from its template; a pop-up built in code when the template is missing, so the start
// never waits on a question nobody can see.
GDPRWindowController* CreatePopup(const std::string& templatePath) {
  engine::GameObject* popup = templatePath.empty() ? nullptr : engine::Instantiate(templatePath);
  if (popup) {
    if (auto* view = popup->GetComponent<GDPRWindowController>()) return view;
    engine::Log::Error(Prefixed("The pop-up template \"" + templatePath + "\" has no GDPRWindowController"));
    // Removed before the substitute is built, so that no pop-up without a controller stays in the
    // scene.
    popup->GetScene().Destroy(popup);
  } else {
    engine::Log::Error(Prefixed("The pop-up template \"" + templatePath + "\" could not be created"));
  }
  engine::Scene* scene = engine::Scene::Current();
  if (!scene) return nullptr;
  return scene->CreateObject("UserConsentPopup")->AddComponent<GDPRWindowController>();
}

}  // namespace

UserConsentManager& UserConsentManager::Instance() {
  if (!Slot()) Slot() = std::make_unique<UserConsentManager>();
  return *Slot();
}

// A missing resource is logged and leaves the defaults. Without settings the country list is
// empty, so a known country requires no question while an unknown one still does.
UserConsentManager::UserConsentManager() {
  if (auto settings = engine::Resources::LoadData<UserConsentSettings>(GDPRSettingsFileName)) {
    _userConsentSettings = std::move(*settings);
  } else {
    engine::Log::Error(Prefixed(std::string("No settings resource \"") + GDPRSettingsFileName + "\""));
  }
  if (auto localization = engine::Resources::LoadData<UserConsentLocalization>(GDPRLocalizationFileName)) {
    _userConsentLocalization = std::move(*localization);
  } else {
    engine::Log::Error(
        Prefixed(std::string("No localization resource \"") + GDPRLocalizationFileName + "\""));
  }
  // Must follow the loading above, since it searches the loaded entries for the device language.
  _userConsentLocalization.OnEnable();
  const std::string version = std::to_string(ManagerVersionMajor) + "." + std::to_string(ManagerVersionMinor);
  if (release) {
    engine::Log::Info(Prefixed(version + " version initialized!"));
  } else {
    engine::Log::Info(
        Prefixed(version + "rc" + std::to_string(ManagerVersionBuild) + " version initialized!"));
  }
}

// Defined here, where HttpGetRequest is complete; the header only forward-declares it, and
// destroying the map's unique_ptrs needs the full type.
UserConsentManager::~UserConsentManager() = default;

// The country is looked up even when consent is already stored, unless ignoreCountry is set, so
// the continuation can still wait for the request.
void UserConsentManager::HandleGdpr(std::function<void()> onConfirmed) {
  _hasUserConsent = engine::KeyValueSettings::GetInt(PlayerPrefsConsentKey, 0) > 0;
  ConsentRequiredForUser([this, onConfirmed = std::move(onConfirmed)](bool required) {
    if (required) {
      if (_hasUserConsent) {
        if (onConfirmed) onConfirmed();
      } else {
        ShowGdprScreen(onConfirmed, false);
      }
      return;
    }
    // With the setting on, a player who need not be asked is stored as having agreed; with it off,
    // the stored answer stays as it was.
    if (_userConsentSettings.setConsentEvenIfNotShown) SetConsent();
    if (onConfirmed) onConfirmed();
  });
}

void UserConsentManager::SetConsent() {
  engine::KeyValueSettings::SetInt(PlayerPrefsConsentKey, 1);
  _hasUserConsent = true;
}

// Deleting the key is enough, because HandleGdpr reads a missing key as 0, which means no consent.
void UserConsentManager::WithdrawConsent() {
  engine::KeyValueSettings::DeleteKey(PlayerPrefsConsentKey);
  _hasUserConsent = false;
}

// Answers within the call when the country is ignored, otherwise later through GetCountry, so
// callers must cope with both. `done` must not be empty, as it is called unchecked.
void UserConsentManager::ConsentRequiredForUser(std::function<void(bool)> done) {
  if (_userConsentSettings.ignoreCountry) {
    done(true);
    return;
  }
  // Capturing `this` is possible because GetCountry drops the callback once the manager is gone.
  // An empty country counts as one where consent is required.
  GetCountry([this, done = std::move(done)](const std::string& country) {
    done(_userConsentSettings.IsRequiredToShowForCountryCode(country));
  });
}

std::string UserConsentManager::ReadCountryCode(const std::string& reply) {
  const auto json = engine::ParseJson(reply);
  if (!json || !json->is_object()) return {};
  std::string country;
  engine::ReadField(*json, "country_code", country);
  return country;
}

void UserConsentManager::GetCountry(std::function<void(std::string)> done) {
  // A weak reference, so that waiting callbacks can see the manager's end without prolonging its
  // life.
  std::weak_ptr<int> alive = life;
  if (!engine::Device::IsInternetReachable()) {
    engine::Log::Warning(Prefixed("No internet connection: the country is unknown"));
    // Answered later on the main thread, as a request that failed at once would be.
    engine::MainThreadQueue::Post([alive, done = std::move(done)] {
      if (!alive.expired()) done({});
    });
    return;
  }
  const std::string url = engine::RunConfig::Get(GEOIP_URL_SETTING);
  // Each request gets its own key, so overlapping calls, say 1 and 2, find and release their own
  // request.
  const int serial = ++lastCountryRequest;
  countryRequests[serial] = std::make_unique<engine::HttpGetRequest>(
      url, COUNTRY_TIMEOUT_MS, [this, alive, serial, done = std::move(done)] {
        // Has to come before any use of `this`, which dangles once the manager is destroyed.
        if (alive.expired()) return;
        auto found = countryRequests.find(serial);
        if (found == countryRequests.end()) return;
        // Released in every case once its answer is read.
        const std::unique_ptr<engine::HttpGetRequest> request = std::move(found->second);
        countryRequests.erase(found);
        std::string country;
        if (request->IsError()) {
          engine::Log::Warning(Prefixed("The country request failed: " + request->ErrorText()));
        } else {
          country = ReadCountryCode(request->Body());
          if (country.empty()) engine::Log::Warning(Prefixed("The country answer could not be read"));
        }
        // Called last, when the map no longer holds this request, so `done` may start another one.
        done(country);
      });
}

void UserConsentManager::ShowGdprWithoutConsent() {
  ShowGdprScreen({}, true);
}

// The language stays set after this pop-up closes, so later consent texts use it too.
void UserConsentManager::ShowGdprWithoutConsentWithLanguage(const std::string& languageIso) {
  _userConsentLocalization.SetLanguage(languageIso);
  ShowGdprScreen({}, true);
}

// With ignoreConsent true, accepting only closes the pop-up and stores nothing.
void UserConsentManager::ShowGdprScreen(std::function<void()> onConfirmed, bool ignoreConsent) {
  GDPRWindowController* view = CreatePopup(_userConsentSettings.popupPrefab);
  if (!view) {
    // Nowhere to ask: go on without consent rather than stop the start.
    engine::Log::Error(Prefixed("No scene to show the consent pop-up in"));
    if (onConfirmed) onConfirmed();
    return;
  }
  // A handle instead of a pointer, because the pop-up may be destroyed before the button is
  // pressed; Get is checked for null then.
  engine::ObjectRef popup = view->Object().Handle();
  auto onAccept = [this, ignoreConsent, popup] {
    if (!ignoreConsent) SetConsent();
    if (engine::GameObject* object = popup.Get()) object->GetScene().Destroy(object);
  };
  const UserConsentLocalization& texts = _userConsentLocalization;
  view->Initialize(onAccept, texts.GetGDPRHeaderLocalized(), texts.GetGDPRDescriptionLocalized(),
                   texts.GetGDPRTermsButtonTextLocalized(), texts.GetGDPRPrivacyButtonTextLocalized(),
                   _userConsentSettings.termsLink, _userConsentSettings.privacyLink, texts.GetAcceptText(),
                   texts.GetIsHindi(), texts.IsOverflowRequired(), false);
  if (onConfirmed) view->AddOnClickListener(std::move(onConfirmed));
}
