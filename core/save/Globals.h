#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/ClassWide.h"
#include "core/Singleton.h"
#include "core/levels/SinglePlayerGameData.h"
#include "engine/scene/Handle.h"

namespace engine {
class Canvas;
class Text;
}  // namespace engine

// The run's settings holder: outside links, advertising and prompt frequencies, the selection of mode and
// level handed from the menus to the game room, and the process-wide switches.
class Globals : public Singleton<Globals> {
 public:
  static inline ClassWide<bool> UseBullets{true};
  static inline ClassWide<bool> showLevel{false};
  static constexpr bool BLOOD_ENABLED = true;
  static constexpr std::string_view GAME_ROOM_SCENE = "GameRoom";
  static constexpr std::string_view GAME_ROOM_UI = "UI_GameRoomUI";
  static constexpr int OVERLAY_FONT_SIZE = 45;
  static constexpr float OVERLAY_INSET = 20.0f;

  static bool AdsAllowed() { return adsAllowed; }
  static bool BannersAllowed() { return bannersAllowed; }
  static bool UIAllowed() { return uiAllowed; }
  static bool IsGymAllowed() { return isGymAllowed; }

  // What the holder asks of subsystems that sit above the core; the boot sequence connects them.
  struct Services {
    std::function<void(int applicationId)> startHouseAdsClient;
    std::function<void()> dismissBannerAd;
    std::function<void(bool hasConsent)> reconfigureAds;
  };
  static inline ClassWide<Services> services;

  bool UnlockAll = false;
  int applicationId = 45;
  std::string privacyPolicyLink;
  std::string termsLink;
  std::string ourGamesLink_Android;
  std::string ourGamesLink_IOS;
  std::string ourGamesLink;
  std::string fbFanpageLink;
  std::string fbFanpageApplication;
  std::string rateAppLink_iOS;
  std::string rateAppLink_Android;
  std::string rateAppLink;
  bool iapEnabled = false;
  bool ios = false;
  bool googlePlayLoggedIn = false;
  int watchedAdPrize = 0;
  int rateAppPanelFirstAppearAfterLevel = 5;
  int rateAppPanelShowFrequency = 7;
  int RateAppsLimit = 4;
  int showAdsFrequency = 1;
  int restartAdsFrequency = 1;
  int showAdsFirstAppearAfterLevel = 3;
  float AdDelay = 20.0f;
  int showDiscountAdsAfter = 3;
  int showDiscountAdsRatio = 5;
  int shopPanelRatio = 6;
  int shopPanelAfter = 3;
  int gemsForInterstitialAd = 1;
  int gemsForRewardAd = 1;
  bool isUserPrefenecesNetworkSync = false;
  bool serverLoggedIn = false;
  std::optional<SinglePlayerGameData> gameData;  // nothing until a level is selected
  bool isInterstitialAdShowing = false;

  void OnCreate() override;
  // Keeps the game-room interface hidden while it is switched off (a reloaded room brings it back
  // visible), and keeps the selection overlay current.
  void LateTick() override;

  void SetBulletsUse(bool value) { UseBullets = value; }
  void SetUnlockAll(bool value) { UnlockAll = value; }
  void PrintLevel() { showLevel = !showLevel; }
  void AllowAds(bool value);
  void SetUIVisibility(bool value);
  void OnRodoConsentWithhold();

  void InitializeGlobalsVariables();
  void InitializeDisplaySettings();
  void SetPlatformDependecies();
  void SetAndroidDependecies();
  void SetIOSDependecies();
  void SetDefaultPlatformDependecies();
  void StartHouseAdsClient();
  void SetApplicationID();

  // The selection overlay's text; nothing while it is off or no level is selected.
  std::optional<std::string> LevelOverlayText() const;

 private:
  static inline ClassWide<bool> adsAllowed{true};
  static inline ClassWide<bool> bannersAllowed{true};
  static inline ClassWide<bool> uiAllowed{true};
  static inline ClassWide<bool> isGymAllowed{false};

  engine::Canvas* GameRoomCanvas() const;
  void RefreshLevelOverlay();
  engine::Text* MakeLevelOverlay();

  engine::Ref<engine::Text> levelOverlay;
};
