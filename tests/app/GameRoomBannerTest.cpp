#include <gtest/gtest.h>

#include "app/GameRoomFixture.h"
#include "core/GameActions.h"
#include "engine/services/AdMediationService.h"
#include "ui/hud/GameRoomUIController.h"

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
  GameActions::OnWorldBegin.Invoke();
  world.Frames(2);
  EXPECT_FALSE(Showing());
  Seconds(2.0f);
  EXPECT_FALSE(Showing()) << "the same level does not ask again";
  Controller()->GameRoomUI()->OnRestart();
  ASSERT_TRUE(NextLevelLoaded(1));
  Seconds(1.2f);
  EXPECT_TRUE(Showing()) << "the next level asks a second after it starts";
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
