#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "app/Game.h"
#include "app/GeoIpServer.h"
#include "app/RealTimeFrames.h"
#include "core/save/DES.h"
#include "core/save/UserPreferences.h"
#include "engine/EngineContext.h"
#include "engine/input/Input.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/LaunchOptions.h"
#include "engine/platform/PlatformTestSupport.h"
#include "engine/platform/RunConfig.h"
#include "engine/render/Graphics.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneTestSupport.h"
#include "engine/services/AdMediationService.h"
#include "engine/ui/UiScreen.h"

// One start of the game in this process, in an engine context of its own as the executable makes for its
// run, on a data folder that outlives it: two runs in a row are a restart.
class FolderGameRun {
 public:
  FolderGameRun(const std::filesystem::path& data, const GeoIp& geoIp, const char* title) {
    engine::DataFolder::SetPath(data);
    engine::UiScreen::SetSizeOverride(1080, 1920);
    world.loop.sampleInput = [] { engine::Input::BeginFrame(); };
    engine::RunConfig::Set("consent.geoip_url", geoIp.Url());
    engine::RunConfig::Set("ads.delay_s", "0");
    graphics = engine::Graphics::Init(true, 1080, 1920, title);
  }
  ~FolderGameRun() {
    for (engine::GameObject* root : std::vector<engine::GameObject*>(world.scene.Roots()))
      world.scene.DestroyNow(root);
    Game::Stop();
    if (graphics) engine::Graphics::Shutdown();
  }
  FolderGameRun(const FolderGameRun&) = delete;
  FolderGameRun& operator=(const FolderGameRun&) = delete;

  static bool InMenu() { return engine::SceneManager::ActiveSceneName() == "MainMenu"; }
  bool BootToMenu() {
    engine::LaunchOptions options;
    options.headless = true;
    return Game::Start(world.scene, options) && FramesUntil([] { return InMenu(); });
  }
  bool FramesUntil(const std::function<bool()>& done, int limit = 3000) {
    return FramesUntilInRealTime(world, done, limit);
  }
  void Tap(engine::Vec2 at) {
    engine::Input::QueuePointerDown(at);
    world.Frames(1);
    engine::Input::QueuePointerUp(at);
    world.Frames(1);
  }

  engine::EngineContext context;  // first: everything below belongs to this run
  engine::test::LogCapture log;
  enginetest::SceneFixture world;
  bool graphics = false;
};

// A data folder of its own for the runs of one test, gone after it.
class FolderGameRunTest : public ::testing::Test {
 protected:
  explicit FolderGameRunTest(const std::string& name)
      : data(std::filesystem::temp_directory_path() / (name + "_" + std::to_string(::getpid()))) {
    std::filesystem::remove_all(data);
    std::filesystem::create_directories(data);
  }
  ~FolderGameRunTest() override { std::filesystem::remove_all(data); }

  // A record left by an earlier run, so the first start here opens the menu.
  static void WriteReturningPlayer(bool consented = false) {
    PlayerData returning;
    returning.gameRuns = 1;
    returning.RODOAccepted = consented;
    ASSERT_TRUE(engine::DataFolder::WriteFileAtomic(
        "userPreferences.dat",
        DES::EncryptToBase64(UserPreferences::ToJson(returning), UserPreferences::DESKey)));
  }

  std::filesystem::path data;
  GeoIp geoIp{200, R"({"country_code":"US"})"};
};
