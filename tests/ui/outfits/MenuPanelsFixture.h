/*
 * Shared ground for the outfit panel tests: it registers the components, loads the real game data
 * and offers helpers for stepping frames, pressing objects and reading the save back. Construction
 * puts the process-wide settings in place, and destruction clears the scene before shutting the ad
 * service down. Input is only queued by the helpers and takes effect as frames are stepped.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/CoreRegistration.h"
#include "core/save/UserPreferences.h"
#include "engine/Engine.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/data/Resources.h"
#include "engine/data/Template.h"
#include "engine/input/Input.h"
#include "engine/platform/Device.h"
#include "engine/platform/PlatformTestSupport.h"
#include "engine/platform/Random.h"
#include "engine/platform/RunConfig.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneTestSupport.h"
#include "engine/services/AdMediationService.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiScreen.h"
#include "gameplay/enemies/EnemiesRegistration.h"
#include "meta/skins/SkinsManager.h"
#include "meta/skins/SkinsRegistration.h"
#include "services/ads/AdsController.h"
#include "services/ads/AdsRegistration.h"
#include "services/ads/AppLovinAdsController.h"
#include "ui/UiRegistration.h"

// The game's data and components on disk, a fresh record in a temporary data folder, the simulated ad
// network, and a 1080x1920 screen fed by scripted presses.
class MenuPanels : public ::testing::Test {
 protected:
  MenuPanels() {
    engine::Resources::SetDataRoot(std::string(TS_SOURCE_DIR) + "/data");
    engine::UiScreen::SetSizeOverride(1080, 1920);
    engine::Device::SetLanguageOverride(std::string("en-US"));
    world.loop.sampleInput = [] { engine::Input::BeginFrame(); };
    auto& registry = engine::ComponentRegistry::Instance();
    engine::RegisterEngineComponents(registry);
    RegisterCoreComponents(registry);
    RegisterEnemiesComponents(registry);
    RegisterSkinsComponents(registry);
    RegisterAdsComponents(registry);
    RegisterScreenComponents(registry);
    engine::InstallDataLayer();
    // Simulated ads answer without delay and the network counts as reachable, while the fixed seed
    // below makes random choices repeat from run to run.
    engine::RunConfig::Set("ads.delay_s", "0");
    engine::RunConfig::Set("net.reachable", "true");
    engine::Random::Seed(7);
  }
  ~MenuPanels() override {
    // The safe area is a process-wide setting, so a notch set by one test would otherwise reach
    // the next.
    engine::RunConfig::Set(engine::UiScreen::SAFE_TOP_KEY, "0");
    // Walks a copy of the root list, since destroying a root changes the scene's own list.
    for (engine::GameObject* root : std::vector<engine::GameObject*>(world.scene.Roots()))
      world.scene.DestroyNow(root);
    engine::AdMediationService::Shutdown();
  }

  PlayerData& Record() { return UserPreferences::Instance()->playerData; }
  Skins::SkinsManager& Skins() { return *Skins::SkinsManager::Instance(); }
  void Frames(int n) { world.Frames(n); }
  // Cuts to whole frames and adds one, so at least the asked time passes: 0.4 s gives 24 + 1 = 25
  // frames.
  void Seconds(float s) { Frames(static_cast<int>(s * 60.0f) + 1); }
  // Waits for the ad service to go idle before each frame, so its finished work is there for that
  // frame to pick up.
  void Settle(int frames = 3) {
    for (int i = 0; i < frames; ++i) {
      engine::AdMediationService::WaitIdle();
      Frames(1);
    }
  }
  void StartAds() {
    AdsController::Instance()->Object().GetComponent<AppLovinAdsController>()->Initialize();
    Settle(4);
  }
  void Notch() { engine::RunConfig::Set(engine::UiScreen::SAFE_TOP_KEY, "90"); }
  static engine::Vec2 CentreOf(const engine::GameObject& object) {
    engine::Vec2 corners[4];
    object.GetComponent<engine::RectTransform>()->ScreenCorners(corners);
    // Corners 0 and 2 lie opposite each other, so their average is the middle: (100, 200) and
    // (300, 260) give (200, 230).
    return {(corners[0].x + corners[2].x) / 2.0f, (corners[0].y + corners[2].y) / 2.0f};
  }
  void Tap(const engine::GameObject& object) {
    const engine::Vec2 at = CentreOf(object);
    // Press and release go into separate frames, so a tap always costs two frames of any running
    // animation.
    engine::Input::QueuePointerDown(at);
    Frames(1);
    engine::Input::QueuePointerUp(at);
    Frames(1);
  }
  // Read back from the file, which lets a test tell what was saved from what is only in memory.
  PlayerData OnDisk() { return UserPreferences::Instance()->LoadFromFile(); }

  // Declared before the scene, so it is destroyed after it and the data folder is still there
  // while the scene goes down.
  engine::test::TempDataFolder folder;
  engine::test::LogCapture log;
  enginetest::SceneFixture world;
};
