#include "app/Game.h"

#include <string>

#include "app/GameRegistration.h"
#include "app/LevelRequest.h"
#include "core/audio/AudioController.h"
#include "core/boot/LoadingCanvasController.h"
#include "core/boot/LoadingSceneController.h"
#include "core/levels/GameProgress.h"
#include "core/levels/GameplayeHelper.h"
#include "core/save/Globals.h"
#include "engine/Engine.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/data/Template.h"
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
#include "services/houseads/HouseAdsManager.h"
#include "ui/levels/UI_LevelPicker.h"
#include "ui/modes/ScrollSnapRectExtended.h"
#include "ui/modes/UI_ScrollElement.h"
#include "ui/options/UI_OptionsButton.h"
#include "ui/outfits/SkinsButton.h"
#include "ui/screen/NotchAdjustments.h"
#include "ui/shop/UI_IAPPanel.h"

namespace Game {
namespace {

constexpr const char* BOOT_SCENE = "Boot";
constexpr engine::Color MENU_BACKGROUND{0.14f, 0.17f, 0.26f, 1.0f};
constexpr engine::Color MENU_BUTTON_COLOR{0.25f, 0.41f, 0.78f, 1.0f};
constexpr const char* OPTIONS_PANEL = "Prefabs/UI/UI_OptionsPanel";

// The menu scene until the menus are built: the mode carousel, whose play buttons start a mode's next
// level, and a way into the level picker of the mode on show.
class MainMenuPlaceholder : public engine::Component {
 public:
  void OnCreate() override {
    engine::SimplePanel::MakeRootCanvas(Object(), 0);
    engine::SimplePanel::AddImage(Object(), "Background", {0, 0}, {1, 1}, MENU_BACKGROUND)->raycastTarget =
        false;
    AddLogo();
    AddModesCarousel();
    AddPanelButtons();
  }

  void AddLogo() {
    engine::Text* logo =
        engine::SimplePanel::AddText(Object(), "Title", {0.05f, 1.0f}, {0.95f, 1.0f}, "TUMBLESTRIKE", 110);
    engine::RectTransform& rect = engine::RequireRect(logo->Object());
    rect.sizeDelta.y = 230.0f;
    rect.anchoredPosition.y = -250.0f;
    logo->Object().AddComponent<MainMenuLogoNotchAdjustment>();
  }

  // Two rows of buttons under the carousel, one per panel the menu will open.
  void AddPanelButtons() {
    engine::SimplePanel::AddButton(Object(), "Levels", {0.05f, 0.13f}, {0.49f, 0.19f}, "LEVELS",
                                   MENU_BUTTON_COLOR)
        ->onClick.Connect(this, [this] { OpenLevelPicker(); });
    engine::Button* outfits = engine::SimplePanel::AddButton(Object(), "Outfits", {0.51f, 0.13f},
                                                             {0.95f, 0.19f}, "OUTFITS", MENU_BUTTON_COLOR);
    auto* skins = outfits->Object().AddComponent<Skins::SkinsButtonMainMenu>();
    outfits->onClick.Connect(this, [skins = engine::Ref<Skins::SkinsButtonMainMenu>(skins)] {
      if (Skins::SkinsButtonMainMenu* button = skins.Get()) button->OnSkinsButtonPressed();
    });
    engine::SimplePanel::AddButton(Object(), "CoinShop", {0.05f, 0.05f}, {0.49f, 0.11f}, "COIN SHOP",
                                   MENU_BUTTON_COLOR)
        ->onClick.Connect(this, [] {
          if (AudioController* audio = AudioController::Instance()) audio->PlayButtonSound();
          UI_IAPPanel::CrateIAPPanel();
        });
    engine::Button* options = engine::SimplePanel::AddButton(Object(), "Options", {0.51f, 0.05f},
                                                             {0.95f, 0.11f}, "OPTIONS", MENU_BUTTON_COLOR);
    auto* opener = options->Object().AddComponent<UI_OptionsButton>();
    opener->optionsPanelPrefab = engine::AssetRef<engine::Template>(OPTIONS_PANEL);
    options->onClick.Connect(this, [opener = engine::Ref<UI_OptionsButton>(opener)] {
      if (UI_OptionsButton* button = opener.Get()) button->OpenOptionsPanel();
    });
  }

  void AddModesCarousel() {
    engine::GameObject* carousel = engine::Instantiate("Prefabs/UI/UI_ModesCarousel", &Object());
    if (!carousel) return;
    pages = carousel->GetComponentInChildren<ScrollSnapRectExtended>();
    for (UI_ScrollElement* element : carousel->GetComponentsInChildren<UI_ScrollElement>(true))
      if (engine::Button* button = element->button.Get())
        button->onClick.Connect(this, [mode = element->gameMode] { PlayNextLevel(mode); });
  }

  void OpenLevelPicker() {
    const ScrollSnapRectExtended* view = pages.Get();
    const auto mode = static_cast<GameMode>((view ? view->CurrentPage() : 0) + 1);
    if (engine::GameObject* picker = engine::Instantiate("Prefabs/UI/UI_LevelPicker"))
      if (auto* panel = picker->GetComponent<UI_LevelPicker>()) panel->InitializeLevelPicker(mode);
  }

  static void PlayNextLevel(GameMode mode) {
    GameProgress* progress = GameProgress::Instance();
    GameModeProgress* modeProgress = progress ? progress->GetProgress(mode) : nullptr;
    if (!modeProgress ||
        !GameplayeHelper::InitializeGameData(mode, modeProgress->LastUnlockedLevel().absoluteLevelId))
      return;
    LoadingCanvasController::LoadScene(LoadingSceneController::GAME_ROOM_SCENE);
  }

 private:
  engine::Ref<ScrollSnapRectExtended> pages;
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
