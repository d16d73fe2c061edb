#include "app/Game.h"

#include <string>

#include "app/GameRegistration.h"
#include "app/LevelRequest.h"
#include "core/boot/LoadingCanvasController.h"
#include "core/boot/LoadingSceneController.h"
#include "core/levels/GameProgress.h"
#include "core/levels/GameplayeHelper.h"
#include "core/save/Globals.h"
#include "engine/Engine.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/services/AdMediationService.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SimplePanel.h"
#include "engine/ui/Text.h"
#include "meta/skins/SkinsManager.h"
#include "services/ads/AdsController.h"
#include "services/ads/AppLovinAdsController.h"
#include "services/analytics/AnalyticsServices.h"
#include "services/analytics/YandexAnalyticsController.h"
#include "services/consent/UserConsentManager.h"
#include "ui/options/UI_OptionsButton.h"
#include "ui/screen/NotchAdjustments.h"

namespace Game {
namespace {

constexpr const char* BOOT_SCENE = "Boot";
constexpr engine::Color MENU_BACKGROUND{0.14f, 0.17f, 0.26f, 1.0f};
constexpr engine::Color PLAY_COLOR{0.16f, 0.62f, 0.35f, 1.0f};
constexpr engine::Color OPTIONS_COLOR{0.255f, 0.412f, 0.784f, 1.0f};
constexpr const char* OPTIONS_PANEL = "Prefabs/UI/UI_OptionsPanel";

// The menu scene until the menus are built: a way to start the next level.
class MainMenuPlaceholder : public engine::Component {
 public:
  void OnCreate() override {
    engine::SimplePanel::MakeRootCanvas(Object(), 0);
    engine::SimplePanel::AddImage(Object(), "Background", {0, 0}, {1, 1}, MENU_BACKGROUND)->raycastTarget =
        false;
    AddLogo();
    engine::SimplePanel::AddButton(Object(), "Play", {0.25f, 0.4f}, {0.75f, 0.48f}, "PLAY", PLAY_COLOR)
        ->onClick.Connect(this, [] { PlayNextLevel(); });
    AddOptionsButton();
  }

  void AddLogo() {
    engine::Text* logo =
        engine::SimplePanel::AddText(Object(), "Title", {0.05f, 1.0f}, {0.95f, 1.0f}, "TUMBLESTRIKE", 110);
    engine::RectTransform& rect = engine::RequireRect(logo->Object());
    rect.sizeDelta.y = 230.0f;
    rect.anchoredPosition.y = -250.0f;
    logo->Object().AddComponent<MainMenuLogoNotchAdjustment>();
  }

  void AddOptionsButton() {
    engine::Button* button = engine::SimplePanel::AddButton(Object(), "Options", {0.25f, 0.29f},
                                                            {0.75f, 0.37f}, "OPTIONS", OPTIONS_COLOR);
    auto* opener = button->Object().AddComponent<UI_OptionsButton>();
    opener->optionsPanelPrefab = engine::AssetRef<engine::Template>(OPTIONS_PANEL);
    button->onClick.Connect(this, [opener] { opener->OpenOptionsPanel(); });
  }

  static void PlayNextLevel() {
    GameProgress* progress = GameProgress::Instance();
    GameModeProgress* standard = progress ? progress->GetProgress(GameMode::Standard) : nullptr;
    if (!standard || !GameplayeHelper::InitializeGameData(GameMode::Standard,
                                                          standard->LastUnlockedLevel().absoluteLevelId))
      return;
    LoadingCanvasController::LoadScene(LoadingSceneController::GAME_ROOM_SCENE);
  }
};

void RegisterComponents() {
  engine::ComponentRegistry& registry = engine::ComponentRegistry::Instance();
  RegisterGameComponents(registry);
  registry.Register<MainMenuPlaceholder>("MainMenuPlaceholder");
}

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
    const auto request = FindRequestedLevel(*options.play, error);
    if (!request) {
      engine::Log::Error(error);
      return false;
    }
    LoadingSceneController::services->startRequestedLevel = [r = *request] { return StartRequestedLevel(r); };
  }
  return engine::SceneManager::LoadSceneNow(scene, BOOT_SCENE);
}

void Stop() {
  engine::AdMediationService::Shutdown();
}

bool QuitRequested() {
  return false;
}

}  // namespace Game
