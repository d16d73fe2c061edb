#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "app/Game.h"
#include "app/GeoIpServer.h"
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
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiScreen.h"
#include "gameplay/room/GameController.h"
#include "services/houseads/HouseAdServer.h"
#include "services/houseads/HouseAdsHttpManager.h"
#include "ui/houseads/InterstitialHouseAd.h"

namespace {

namespace fs = std::filesystem;
using houseadstest::HouseAdServer;

constexpr engine::Vec2 PLAY{540.0f, 1101.0f};

// One start of the game in this process, in an engine context of its own as the executable makes for
// its run, on a data folder that outlives it.
class GameRun {
 public:
  GameRun(const fs::path& data, const HouseAdServer& server, const GeoIp& geoIp) {
    engine::DataFolder::SetPath(data);
    engine::UiScreen::SetSizeOverride(1080, 1920);
    world.loop.sampleInput = [] { engine::Input::BeginFrame(); };
    engine::RunConfig::Set("consent.geoip_url", geoIp.Url());
    engine::RunConfig::Set("ads.delay_s", "0");
    engine::RunConfig::Set("houseads.server_url", server.Url());
    engine::RunConfig::Set("houseads.analytics_url", server.Url() + "analytics/");
    graphics = engine::Graphics::Init(true, 1080, 1920, "menu house ad");
  }
  ~GameRun() {
    for (engine::GameObject* root : std::vector<engine::GameObject*>(world.scene.Roots()))
      world.scene.DestroyNow(root);
    Game::Stop();
    if (graphics) engine::Graphics::Shutdown();
  }
  GameRun(const GameRun&) = delete;
  GameRun& operator=(const GameRun&) = delete;

  bool BootToMenu() {
    engine::LaunchOptions options;
    options.headless = true;
    return Game::Start(world.scene, options) && FramesUntil([] { return InMenu(); });
  }
  static bool InMenu() { return engine::SceneManager::ActiveSceneName() == "MainMenu"; }
  bool InLevel() const {
    const GameController* controller = world.scene.FindObjectOfType<GameController>();
    return engine::SceneManager::ActiveSceneName() == "GameRoom" && controller && !controller->isGameExiting;
  }
  // Frames until `done` holds; the HTTP threads answer in real time.
  bool FramesUntil(const std::function<bool()>& done, int limit = 3000) {
    for (int i = 0; i < limit; ++i) {
      if (done()) return true;
      engine::AdMediationService::WaitIdle();
      world.Frames(1);
      if (i % 20 == 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return done();
  }
  bool NetworkSettled() const {
    return QuorvelAdsManager::HouseAdsHttpManager::instance()->LiveRequests().empty();
  }
  int Interstitials() const {
    return static_cast<int>(world.scene.FindObjectsOfType<QuorvelAdsManager::InterstitialHouseAd>().size());
  }
  void Tap(engine::Vec2 at) {
    engine::Input::QueuePointerDown(at);
    world.Frames(1);
    engine::Input::QueuePointerUp(at);
    world.Frames(1);
  }
  // Taps the middle of the named object on show.
  bool TapObject(const std::string& name) {
    engine::GameObject* object = nullptr;
    for (engine::GameObject* root : world.scene.Roots())
      if (!object) object = root->Name() == name ? root : root->FindDeepChild(name);
    auto* rect = object ? object->GetComponent<engine::RectTransform>() : nullptr;
    if (!rect) return false;
    engine::Vec2 corners[4];
    rect->ScreenCorners(corners);
    Tap({(corners[0].x + corners[2].x) / 2.0f, (corners[0].y + corners[2].y) / 2.0f});
    return true;
  }

  engine::EngineContext context;  // first: everything below belongs to this run
  engine::test::LogCapture log;
  enginetest::SceneFixture world;
  bool graphics = false;
};

class MenuHouseAd : public ::testing::Test {
 protected:
  MenuHouseAd() {
    data = fs::temp_directory_path() / ("ts_menuad_" + std::to_string(::getpid()));
    fs::remove_all(data);
    fs::create_directories(data);
  }
  ~MenuHouseAd() override { fs::remove_all(data); }

  // A record left by an earlier run, so the first start here opens the menu.
  void WriteReturningPlayer() const {
    PlayerData returning;
    returning.gameRuns = 1;
    ASSERT_TRUE(engine::DataFolder::WriteFileAtomic(
        "userPreferences.dat",
        DES::EncryptToBase64(UserPreferences::ToJson(returning), UserPreferences::DESKey)));
  }
  // The downloaded picture of the start placement, waiting to be shown.
  bool StartAdOnDisk() const {
    std::error_code ec;
    for (const auto& entry : fs::recursive_directory_iterator(data, ec)) {
      const fs::path& p = entry.path();
      if (p.filename() == "sprite.png" && p.parent_path().filename() == "tmp" &&
          p.parent_path().parent_path().filename() == "3")
        return true;
    }
    return false;
  }
  int StartPlacementAsks() {
    int asks = 0;
    for (const std::string& body : server.GetAdBodies())
      asks += body.find("\"placement\":3,") != std::string::npos;
    return asks;
  }
  int Posted(const std::string& event) {
    int count = 0;
    for (const std::string& body : server.AnalyticsBodies())
      count += body.find("\"event\":\"" + event + "\"") != std::string::npos;
    return count;
  }

  fs::path data;
  HouseAdServer server;
  GeoIp geoIp{200, R"({"country_code":"US"})"};
};

TEST_F(MenuHouseAd, TheMenuShowsTheStartInterstitialOncePerRunAndReportsIt) {
  server.QueueAd({200, "{\"adId\":12,\"adType\":2,\"url\":\"" + server.Url() +
                           "files/poster.png\",\"clickUrl\":\"https://store.example/other-game\","
                           "\"buttonText\":\"Play now\",\"buttonColor\":\"#FF8000\"}"});
  server.QueueFile({200, houseadstest::MakePng(300, 500, 0x3A86FFFF)});

  {
    GameRun first(data, server, geoIp);
    WriteReturningPlayer();
    ASSERT_TRUE(first.BootToMenu());
    ASSERT_TRUE(first.FramesUntil([&] { return StartAdOnDisk() && first.NetworkSettled(); }))
        << "the menu's ask never brought an ad home";
    EXPECT_EQ(first.Interstitials(), 0) << "nothing was cached before this run";
    EXPECT_EQ(StartPlacementAsks(), 1);
  }
  EXPECT_EQ(Posted("View"), 0);

  GameRun second(data, server, geoIp);
  ASSERT_TRUE(second.BootToMenu());
  ASSERT_TRUE(second.FramesUntil([&] { return second.Interstitials() == 1; }))
      << "the ad the last run fetched is shown at the menu";
  ASSERT_TRUE(second.FramesUntil([&] { return Posted("View") == 1; }));
  // The show asked for the next one; once it is in, another ask would have something to show.
  ASSERT_TRUE(second.FramesUntil([&] { return StartPlacementAsks() == 2 && second.NetworkSettled(); }));
  ASSERT_TRUE(StartAdOnDisk());

  second.world.Frames(80);
  ASSERT_TRUE(second.TapObject("CloseButtonImage"));
  ASSERT_TRUE(second.FramesUntil([&] { return second.Interstitials() == 0; }));
  second.world.Frames(30);
  second.Tap(PLAY);
  ASSERT_TRUE(second.FramesUntil([&] { return second.InLevel(); })) << "play leads into a level";
  second.world.Frames(30);
  ASSERT_TRUE(second.TapObject("ExitButton"));
  ASSERT_TRUE(second.FramesUntil([] { return GameRun::InMenu(); })) << "the HUD's home button leads home";

  // Time for a stray ask to reach the server.
  second.FramesUntil([] { return false; }, 200);
  EXPECT_EQ(second.Interstitials(), 0) << "one interstitial per run";
  EXPECT_EQ(StartPlacementAsks(), 2) << "the second visit asks nothing for the start placement";
  EXPECT_EQ(Posted("View"), 1);
}

}  // namespace
