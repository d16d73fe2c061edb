#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/CoreRegistration.h"
#include "core/GameActions.h"
#include "core/save/DES.h"
#include "core/save/Globals.h"
#include "core/save/UserPreferences.h"
#include "engine/Engine.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/data/Template.h"
#include "engine/input/Input.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Device.h"
#include "engine/platform/PlatformTestSupport.h"
#include "engine/platform/RunConfig.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneTestSupport.h"
#include "engine/services/AdMediationService.h"
#include "engine/ui/UiScreen.h"
#include "gameplay/enemies/EnemiesRegistration.h"
#include "meta/skins/SkinsRegistration.h"
#include "services/ads/AdsController.h"
#include "services/ads/AdsRegistration.h"
#include "services/ads/AppLovinAdsController.h"
#include "services/ads/IAdsController.h"
#include "ui/UiRegistration.h"

namespace endpanelstest {

// An adapter that says an interstitial is loaded and shows one that never closes.
class StuckAdsAdapter : public engine::Component, public NullAdsController {
 public:
  bool InterstitialAdLoaded() const override { return true; }
  void ShowInterstitialAd() override { ++shows; }
  int shows = 0;
};

// A fresh data folder, scene and services per test, the panels' components registered, and the
// simulated ad network answering at once.
class EndPanelsFixture : public ::testing::Test {
 public:
  EndPanelsFixture() {
    engine::Device::SetRecordUrlsOnly(true);
    engine::Device::SetLanguageOverride(std::string("en-US"));
    engine::UiScreen::SetSizeOverride(1080, 1920);
    engine::RunConfig::Set("ads.delay_s", "0");
    world.loop.sampleInput = [] { engine::Input::BeginFrame(); };
    auto& registry = engine::ComponentRegistry::Instance();
    engine::RegisterEngineComponents(registry);
    RegisterCoreComponents(registry);
    RegisterEnemiesComponents(registry);  // the lose panel's character is the player's skinned body
    RegisterSkinsComponents(registry);
    RegisterAdsComponents(registry);
    RegisterScreenComponents(registry);
    engine::InstallDataLayer();
  }

  void Frames(int n) { world.Frames(n); }
  void Seconds(float s) { Frames(static_cast<int>(s * 60.0f + 0.5f)); }
  void Settle(int frames = 3) {
    for (int i = 0; i < frames; ++i) {
      engine::AdMediationService::WaitIdle();
      Frames(1);
    }
  }
  // The boot's call to the adapter, then the service's answers (fill from "ads.fill").
  void StartAds() {
    AdsController::Instance()->Object().GetComponent<AppLovinAdsController>()->Initialize();
    Settle(4);
  }
  StuckAdsAdapter& UseStuckAds() {
    AdsController* front = AdsController::Instance();
    auto* stuck = front->Object().AddComponent<StuckAdsAdapter>();
    front->adsController = stuck;
    return *stuck;
  }
  static engine::Vec2 At(engine::Vec2 ui) { return {540.0f + ui.x, 960.0f - ui.y}; }
  void Tap(engine::Vec2 ui) {
    engine::Input::QueuePointerDown(At(ui));
    Frames(1);
    engine::Input::QueuePointerUp(At(ui));
    Frames(1);
  }
  PlayerData& Record() { return UserPreferences::Instance()->playerData; }
  PlayerData StoredRecord() {
    auto text = engine::DataFolder::ReadFile("userPreferences.dat");
    auto json = DES::DecryptFromBase64(text.value_or(""), UserPreferences::DESKey);
    return UserPreferences::FromJson(json.value_or("")).value_or(PlayerData{});
  }
  // Counts raises of a hub subject from now on.
  int* Count(const Observable::ClassWideSubject<>& subject) {
    int* n = &counters[counterCount++];
    subject.Register(Observable::Callback<>::Of(this, reinterpret_cast<std::uintptr_t>(n), [n] { ++*n; }));
    return n;
  }
  float ScaleX(engine::GameObject* object) const { return object->GetTransform().LocalScale().x; }
  float ScaleY(engine::GameObject* object) const { return object->GetTransform().LocalScale().y; }

  engine::test::TempDataFolder folder;
  engine::test::LogCapture log;
  enginetest::SceneFixture world;
  int counters[8] = {};
  int counterCount = 0;
};

// The tests of one kind of panel: the panel the test opened and the times its completion callback ran.
template <class Panel>
class PanelFixture : public EndPanelsFixture {
 protected:
  // The template as the game room's factory instantiates it; the test's Initialize follows at once.
  Panel* FromTemplate(const char* path) {
    engine::GameObject* root = engine::Instantiate(path);
    panel = root ? root->GetComponent<Panel>() : nullptr;
    return panel;
  }
  std::function<void()> CountCompletions() {
    return [this] { ++completions; };
  }
  engine::GameObject* Child(const char* path) { return panel->Object().FindChild(path); }

  Panel* panel = nullptr;
  int completions = 0;
};

}  // namespace endpanelstest
