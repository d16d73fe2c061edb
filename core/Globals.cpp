#include "core/Globals.h"

#include "core/GameLanguage.h"
#include "engine/platform/Device.h"
#include "engine/platform/RunConfig.h"

void Globals::OnCreate() {
  InitializeGlobalsVariables();
  InitializeDisplaySettings();
  SetPlatformDependecies();
  StartHouseAdsClient();
  SetApplicationID();
}

void Globals::InitializeGlobalsVariables() {
  // Outside addresses are settings of the build, overridable per run.
  privacyPolicyLink =
      engine::RunConfig::Get("links.privacy_policy", "https://tumblestrike.example/policy#privacy");
  termsLink = engine::RunConfig::Get("links.terms", "https://tumblestrike.example/policy#terms");
  ourGamesLink_Android = engine::RunConfig::Get("links.our_games_android", "");
  ourGamesLink_IOS = engine::RunConfig::Get("links.our_games_ios", "");
  rateAppLink_Android = engine::RunConfig::Get("links.rate_app_android", "");
  rateAppLink_iOS = engine::RunConfig::Get("links.rate_app_ios", "");
  fbFanpageLink = engine::RunConfig::Get("links.fanpage", "");
  fbFanpageApplication = engine::RunConfig::Get("links.fanpage_app", "");
}

void Globals::InitializeDisplaySettings() {
  // The frame loop keeps 60 frames a second without vertical sync and one pointer; the random generator
  // is already seeded from the tick count (or from the run's seed, which a reseed here would defeat).
}

void Globals::SetPlatformDependecies() {
  switch (engine::Device::PlatformKind()) {
    case engine::PlatformKind::IPhone:
      SetIOSDependecies();
      break;
    case engine::PlatformKind::Android:
      SetAndroidDependecies();
      break;
    default:
      SetDefaultPlatformDependecies();
      break;
  }
}

void Globals::SetAndroidDependecies() {
  rateAppLink = rateAppLink_Android;
  ourGamesLink = ourGamesLink_Android;
  iapEnabled = true;
}

void Globals::SetIOSDependecies() {
  rateAppLink = rateAppLink_iOS;
  ourGamesLink = ourGamesLink_IOS;
  iapEnabled = true;
  ios = true;
}

void Globals::SetDefaultPlatformDependecies() {
  iapEnabled = false;
  rateAppLink.clear();
  ourGamesLink.clear();
}

void Globals::StartHouseAdsClient() {
  if (services.startHouseAdsClient) services.startHouseAdsClient(applicationId);
}

void Globals::SetApplicationID() {
  applicationId = DeviceSystemLanguage() == SystemLanguage::Polish ? 82 : 83;
}

void Globals::AllowAds(bool value) {
  adsAllowed = value;
  if (!value && services.dismissBannerAd) services.dismissBannerAd();
}

void Globals::SetUIVisibility(bool value) {
  uiAllowed = value;
  // Showing and hiding the game-room canvas ("UI_GameRoomUI") waits for the interface toolkit.
}

void Globals::OnRodoConsentWithhold() {
  if (services.reconfigureAds) services.reconfigureAds(false);
}

void Globals::ResetSwitchesForTests() {
  UseBullets = true;
  showLevel = false;
  adsAllowed = true;
  bannersAllowed = true;
  uiAllowed = true;
  isGymAllowed = false;
}
