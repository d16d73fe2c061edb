/*
 * Wires the game's parts together and starts its first scene. Start registers the component types,
 * installs the data layer and fills the callback slots through which boot, save and skin code
 * reach the ad, analytics and consent services. A requested level is looked up and stored as one
 * more callback. Loading the boot scene comes last, so what its components may ask for is already
 * in place.
 */
#include "app/Game.h"

#include <string>

#include "app/GameRegistration.h"
#include "app/LevelRequest.h"
#include "core/boot/LoadingCanvasController.h"
#include "core/boot/LoadingSceneController.h"
#include "core/levels/GameplayeHelper.h"
#include "core/save/Globals.h"
#include "engine/Engine.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/platform/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/services/AdMediationService.h"
#include "meta/skins/SkinsManager.h"
#include "services/ads/AdsController.h"
#include "services/ads/AppLovinAdsController.h"
#include "services/analytics/AnalyticsServices.h"
#include "services/analytics/YandexAnalyticsController.h"
#include "services/consent/UserConsentManager.h"
#include "services/houseads/HouseAdsManager.h"

namespace Game {
namespace {

constexpr const char* BOOT_SCENE = "Boot";

void RegisterComponents() {
  engine::ComponentRegistry& registry = engine::ComponentRegistry::Instance();
  RegisterGameComponents(registry);
}

// Runs before any scene is loaded, so the callbacks look their targets up when they are called
// rather than capturing them here. Where a lookup can come back null, the call is quietly dropped.
void ConnectServices() {
  LoadingSceneController::services->startGameAnalytics = [] { GameAnalyticsService::Initialize(); };
  LoadingSceneController::services->createSkinsManager = [] { Skins::SkinsManager::Instance(); };
  LoadingSceneController::services->handleConsent = [](std::function<void()> onConfirmed) {
    UserConsentManager::Instance().HandleGdpr(std::move(onConfirmed));
  };
  LoadingSceneController::services->initializeAdsAdapter = [] {
    if (engine::Scene* scene = engine::Scene::Current())
      if (auto* adapter = scene->FindObjectOfType<AppLovinAdsController>()) adapter->Initialize();
  };
  Globals::services->startHouseAdsClient = [](int applicationId) {
    if (auto* houseAds = QuorvelAdsManager::HouseAdsManager::instance())
      houseAds->InitializeHouseAdsManager(applicationId);
  };
  Globals::services->dismissBannerAd = [] {
    if (AdsController* ads = AdsController::Instance()) ads->DissmisBannerAd();
  };
  Globals::services->reconfigureAds = [](bool hasConsent) {
    if (AdsController* ads = AdsController::Instance()) ads->Reconfigure(hasConsent);
  };
  Skins::SkinsManager::reportSkinUnlock = [](const std::string& skinName, const std::string& unlockType) {
    YandexAnalyticsController::SkinUnlock(skinName, unlockType);
  };
}

// The game data must be set up for the level before the room scene is asked for. On failure no
// scene is requested, and false tells the caller to carry on with the normal boot.
bool StartRequestedLevel(const LevelRequest& request) {
  if (GameplayeHelper::InitializeGameData(request.mode, request.absoluteLevelId)) {
    LoadingCanvasController::LoadScene(LoadingSceneController::GAME_ROOM_SCENE);
    return true;
  }
  engine::Log::Error("--play: " + GameModeName(request.mode) + " level " +
                     std::to_string(request.absoluteLevelId) +
                     " could not be started; the boot goes on as usual");
  return false;
}

}  // namespace

bool Start(engine::Scene& scene, const engine::LaunchOptions& options) {
  RegisterComponents();
  engine::InstallDataLayer();
  ConnectServices();
  if (options.play) {
    std::string error;
    // An unknown level ends the launch here, before the boot scene is loaded.
    const auto request = FindRequestedLevel(*options.play, error);
    if (!request) {
      engine::Log::Error(error);
      return false;
    }
    // The request is copied into the callback, because the local one is gone by the time the boot
    // calls it.
    LoadingSceneController::services->startRequestedLevel = [r = *request] { return StartRequestedLevel(r); };
  }
  return engine::SceneManager::LoadSceneNow(scene, BOOT_SCENE);
}

// Application's destructor calls this even when startup ended before Start was reached, so it must
// not rely on anything Start sets up.
void Stop() {
  engine::AdMediationService::Shutdown();
}

bool QuitRequested() {
  return false;
}

}  // namespace Game
