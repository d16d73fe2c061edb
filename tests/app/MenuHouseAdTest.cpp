/*
 * Plays the game twice over one data folder against a local house-ads server, to check that an
 * advertisement fetched in one run is shown in the next, once. GameRun drives a single start of
 * the game: it points the game at the server, taps objects and reads the scene. The MenuHouseAd
 * fixture owns the server and judges the outcome from outside the game, by searching the request
 * bodies and the files on disk. The order matters: the first run has to store the picture and end
 * before the second boots.
 */
#include <gtest/gtest.h>

#include "app/FolderGameRun.h"
#include "engine/ui/RectTransform.h"
#include "gameplay/room/GameController.h"
#include "services/houseads/HouseAdServer.h"
#include "services/houseads/HouseAdsHttpManager.h"
#include "ui/houseads/InterstitialHouseAd.h"

namespace {

namespace fs = std::filesystem;
using houseadstest::HouseAdServer;

constexpr engine::Vec2 PLAY{540.0f, 1101.0f};

// A start of the game that asks the local house-ads server for its advertisements.
class GameRun : public FolderGameRun {
 public:
  GameRun(const fs::path& data, const HouseAdServer& server, const GeoIp& geoIp)
      : FolderGameRun(data, geoIp, "menu house ad") {
    // Set after the base constructor but before BootToMenu, so the boot already finds the local
    // server. Url() ends in a slash, since paths are appended to it directly.
    engine::RunConfig::Set("houseads.server_url", server.Url());
    engine::RunConfig::Set("houseads.analytics_url", server.Url() + "analytics/");
  }

  // The scene name alone is not enough: a room that is already being left does not count.
  bool InLevel() const {
    const GameController* controller = world.scene.FindObjectOfType<GameController>();
    return engine::SceneManager::ActiveSceneName() == "GameRoom" && controller && !controller->isGameExiting;
  }
  // Also true before a request has started, so the test pairs it with a sign that the ask was
  // made.
  bool NetworkSettled() const {
    return QuorvelAdsManager::HouseAdsHttpManager::instance()->LiveRequests().empty();
  }
  int Interstitials() const {
    return static_cast<int>(world.scene.FindObjectsOfType<QuorvelAdsManager::InterstitialHouseAd>().size());
  }
  // Taps the middle of the named object on show.
  bool TapObject(const std::string& name) {
    // The first match in root order wins; later roots are passed over.
    engine::GameObject* object = nullptr;
    for (engine::GameObject* root : world.scene.Roots())
      if (!object) object = root->Name() == name ? root : root->FindDeepChild(name);
    auto* rect = object ? object->GetComponent<engine::RectTransform>() : nullptr;
    if (!rect) return false;
    engine::Vec2 corners[4];
    rect->ScreenCorners(corners);
    // Corners 0 and 2 lie opposite each other, so (100, 200) and (300, 260) give a tap at (200,
    // 230).
    Tap({(corners[0].x + corners[2].x) / 2.0f, (corners[0].y + corners[2].y) / 2.0f});
    return true;
  }
};

class MenuHouseAd : public FolderGameRunTest {
 protected:
  MenuHouseAd() : FolderGameRunTest("ts_menuad") {}

  // The downloaded picture of the start placement, waiting to be shown.
  bool StartAdOnDisk() const {
    // With an error code, a missing folder gives an empty walk and the answer false instead of an
    // exception.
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
    // The trailing comma keeps placement 30 from counting as 3.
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

  // Outlives both runs, so the counts add up across them.
  HouseAdServer server;
};

TEST_F(MenuHouseAd, TheMenuShowsTheStartInterstitialOncePerRunAndReportsIt) {
  server.QueueAd({200, "{\"adId\":12,\"adType\":2,\"url\":\"" + server.Url() +
                           "files/poster.png\",\"clickUrl\":\"https://store.example/other-game\","
                           "\"buttonText\":\"Play now\",\"buttonColor\":\"#FF8000\"}"});
  server.QueueFile({200, houseadstest::MakePng(300, 500, 0x3A86FFFF)});

  {
    GameRun first(data, server, geoIp);
    // Must precede the boot: a first-time player would go straight to a level, not the menu.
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
  // One ask came from the first run, the other from the show in the second.
  EXPECT_EQ(StartPlacementAsks(), 2) << "the second visit asks nothing for the start placement";
  EXPECT_EQ(Posted("View"), 1);
}

}  // namespace
