#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "app/GameRoomFixture.h"
#include "engine/data/Template.h"
#include "engine/services/AdMediationService.h"
#include "engine/ui/Text.h"
#include "ui/hud/GameRoomUIController.h"
#include "ui/intro/LevelInfoPanel.h"
#include "ui/intro/UI_WorldBegin.h"

namespace {

// The bottom banner of the level scene, watched on the simulated ad network through a real boot.
class GameRoomBanner : public GameRoomRun {
 protected:
  static bool Showing() { return engine::AdMediationService::IsBannerShowing(); }
  // Frames for `seconds` of the fixed headless clock.
  void Seconds(float seconds) { world.Frames(static_cast<int>(seconds * 60.0f + 0.5f)); }
};

TEST_F(GameRoomBanner, ShowsASecondAfterTheLevelStartsAndStaysThroughARestart) {
  Play("Standard:1:1");
  Seconds(0.7f);
  EXPECT_FALSE(Showing()) << "not before a second has passed";
  Seconds(0.5f);
  ASSERT_TRUE(Showing());
  Controller()->GameRoomUI()->OnRestart();
  ASSERT_TRUE(NextLevelLoaded(1));
  EXPECT_TRUE(Showing()) << "going from the level scene to the level scene keeps the banner";
}

TEST_F(GameRoomBanner, LeavingForTheMenuHidesIt) {
  Play("Standard:1:1");
  Seconds(1.2f);
  ASSERT_TRUE(Showing());
  Controller()->GameRoomUI()->OnBackToMainMenu();
  ASSERT_TRUE(FramesUntil([] { return engine::SceneManager::ActiveSceneName() == "MainMenu"; }));
  world.Frames(5);
  EXPECT_FALSE(Showing());
}

TEST_F(GameRoomBanner, TheWorldIntroHidesItUntilTheNextLevel) {
  Play("Standard:1:1");
  Seconds(1.2f);
  ASSERT_TRUE(Showing());
  engine::GameObject* intro = engine::Instantiate("Prefabs/UI/UI_WorldBegin");
  ASSERT_NE(intro, nullptr);
  intro->GetComponent<UI_WorldBegin>()->InitializePanel(1);
  world.Frames(2);
  EXPECT_FALSE(Showing());
  Seconds(1.5f);
  Picture("world-intro");
  world.scene.Destroy(intro);
  EXPECT_FALSE(Showing()) << "the same level does not ask again";
  Controller()->GameRoomUI()->OnRestart();
  ASSERT_TRUE(NextLevelLoaded(1));
  Seconds(1.2f);
  EXPECT_TRUE(Showing()) << "the next level asks a second after it starts";
}

// An ad network slower than the level's first second: the banner it has not made yet is not shown, so
// the front must not count it as shown, and the next level asks again and gets it.
TEST_F(GameRoomBanner, ABannerAskedForBeforeTheNetworkIsUpIsAskedForAgainByTheNextLevel) {
  // Longer than the fixture's wait for the network's due answers, so the level starts before it is up.
  engine::RunConfig::Set("ads.delay_s", "8");
  Play("Standard:1:1");
  Seconds(1.2f);
  ASSERT_EQ(engine::AdMediationService::BannersCreated(), 0) << "the network is still starting";
  EXPECT_FALSE(Showing());
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (engine::AdMediationService::BannersCreated() == 0 && std::chrono::steady_clock::now() < giveUp) {
    engine::AdMediationService::WaitIdle();
    world.Frames(1);
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  ASSERT_GT(engine::AdMediationService::BannersCreated(), 0) << "the network came up";
  Controller()->GameRoomUI()->OnRestart();
  ASSERT_TRUE(NextLevelLoaded(1));
  Seconds(1.2f);
  Picture("banner-after-a-slow-start");
  EXPECT_TRUE(Showing());
}

// The level intro over a level: its number on the world's backdrop, gone after its swing.
TEST_F(GameRoomBanner, TheLevelIntroCoversTheLevelAndThenGoes) {
  Play("Standard:1:2");
  ASSERT_NE(engine::Instantiate("Prefabs/UI/UI_LevelInfoPanel"), nullptr);
  Seconds(0.3f);
  ASSERT_NE(world.scene.FindObjectOfType<LevelInfoPanel>(), nullptr);
  EXPECT_EQ(world.scene.FindObjectOfType<LevelInfoPanel>()->levelIdText->text, "2");
  Picture("level-intro");
  Seconds(1.0f);
  EXPECT_EQ(world.scene.FindObjectOfType<LevelInfoPanel>(), nullptr);
}

TEST_F(GameRoomBanner, IsNeverAskedForWhenAdsWereBoughtOff) {
  PlayerData record;
  record.gameRuns = 1;
  record.adsDisabled_IAP = true;
  WriteRecord(record);
  Play("Standard:1:1");
  Seconds(2.0f);
  EXPECT_FALSE(Showing());
}

}  // namespace
