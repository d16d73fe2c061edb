/*
 * Sets up the run's links and platform switches at creation, then keeps two parts of the display
 * current late in every frame. While the interface is switched off, the game room's canvas is
 * disabled again each frame. The level overlay is rebuilt from the selected game data when shown
 * and hidden otherwise. Work for outside subsystems goes through the optional functions in the
 * services record.
 */
#include "core/save/Globals.h"

#include "core/text/GameLanguage.h"
#include "engine/platform/Device.h"
#include "engine/platform/RunConfig.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

void Globals::OnCreate() {
  // The links must be read before the platform step, which copies one platform's pair into the
  // links in use.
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
  // The gym stays dormant unless a run asks for it.
  isGymAllowed = engine::RunConfig::GetBool("gym.enabled", false);
}

void Globals::InitializeDisplaySettings() {
  // The frame loop keeps 60 frames a second without vertical sync and one pointer; the random generator
  // is already seeded from the tick count (or from the run's seed, which a reseed here would defeat).
}

void Globals::SetPlatformDependecies() {
  // Exactly one branch sets the active links and the purchase switch; platforms other than the two
  // phones share the default.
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
  // Other platforms get no purchases and empty links, so nothing from a phone setup remains in
  // use.
  iapEnabled = false;
  rateAppLink.clear();
  ourGamesLink.clear();
}

void Globals::StartHouseAdsClient() {
  // The function may be unconnected, and calling an empty std::function would throw.
  if (services->startHouseAdsClient) services->startHouseAdsClient(applicationId);
}

void Globals::SetApplicationID() {
  // Replaces the field's initial 45: a Polish device language gives 82, any other gives 83.
  applicationId = DeviceSystemLanguage() == SystemLanguage::Polish ? 82 : 83;
}

void Globals::AllowAds(bool value) {
  adsAllowed = value;
  // Only switching off acts at once, by dismissing the banner; switching on just permits ads
  // again.
  if (!value && services->dismissBannerAd) services->dismissBannerAd();
}

void Globals::SetUIVisibility(bool value) {
  uiAllowed = value;
  // Hiding is left to the late tick. Showing must be done here, because the late tick only ever
  // disables the canvas.
  if (!value) return;
  if (engine::Canvas* canvas = GameRoomCanvas()) canvas->SetEnabled(true);
}

void Globals::LateTick() {
  // Repeated each frame because a reloaded room has a new canvas that does not know about the
  // switch.
  if (!uiAllowed)
    if (engine::Canvas* canvas = GameRoomCanvas()) canvas->SetEnabled(false);
  RefreshLevelOverlay();
}

// Looks the canvas up afresh each time, so no pointer outlives a scene change. Gives nothing
// outside the game room or when the object or its canvas is missing, and callers test for that.
engine::Canvas* Globals::GameRoomCanvas() const {
  if (engine::SceneManager::ActiveSceneName() != GAME_ROOM_SCENE) return nullptr;
  engine::GameObject* ui = GetScene().Find(GAME_ROOM_UI);
  return ui ? ui->GetComponent<engine::Canvas>() : nullptr;
}

std::optional<std::string> Globals::LevelOverlayText() const {
  // The selection must be present before it is read below; until then there is no text even with
  // the switch on.
  if (!showLevel || !gameData) return std::nullopt;
  const LevelData& level = gameData->GetLevelData();
  return "Mode: " + GameModeName(gameData->Mode()) + " \n World: " + std::to_string(level.worldId) +
         " \n Level: " + std::to_string(level.levelId) +
         " \n AbsoluteLevel: " + std::to_string(level.absoluteLevelId);
}

void Globals::RefreshLevelOverlay() {
  const std::optional<std::string> text = LevelOverlayText();
  engine::Text* label = levelOverlay.Get();
  if (!text) {
    // The label is hidden, not destroyed, so the next showing can reuse it.
    if (label) label->Object().SetActive(false);
    return;
  }
  // The engine has no immediate-mode pass; a label on a top canvas of our own stands in for it.
  if (!label) label = MakeLevelOverlay();
  // A reused label may have been hidden by an earlier pass, so it is activated each time.
  label->Object().SetActive(true);
  label->SetText(*text);
}

engine::Text* Globals::MakeLevelOverlay() {
  // Parented to this holder, so the overlay belongs to it and not to the room's interface.
  engine::GameObject* object = GetScene().CreateObject("LevelOverlay", &Object());
  object->AddComponent<engine::Canvas>()->sortingOrder = 32767;
  engine::RectTransform& rect = engine::RequireRect(*object);
  rect.Stretch();
  // On a stretched rectangle the delta is added to the parent's size: an inset of 20 gives -40, so
  // a 1000-unit width leaves 960, with 20 free on each side.
  rect.sizeDelta = {-2.0f * OVERLAY_INSET, -2.0f * OVERLAY_INSET};
  auto* label = object->AddComponent<engine::Text>();
  label->fontSize = OVERLAY_FONT_SIZE;
  // Keeps the full-screen label from catching touches meant for the controls beneath.
  label->raycastTarget = false;
  // Remembering the label makes later refreshes update it instead of building another.
  levelOverlay = label;
  return label;
}

void Globals::OnRodoConsentWithhold() {
  // Passes false as the consent flag; without a connected function nothing happens.
  if (services->reconfigureAds) services->reconfigureAds(false);
}
