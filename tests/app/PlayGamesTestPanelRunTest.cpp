/*
 * Drives the play-games test panel through one session, from signed out to signed in and out
 * again, and checks the sign-in state, the button's label and the log after the taps. The steps
 * build on each other: the achievements tap needs the signed-out state, while the save and the
 * screens after it run signed in.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "app/GameRoomFixture.h"
#include "engine/services/PlayGames.h"
#include "engine/ui/Text.h"
#include "ui/devtools/GPGSTester.h"

namespace {

// The panel's buttons, top to bottom, in canvas pixels.
constexpr engine::Vec2 LOGIN{540.0f, 385.0f};
constexpr engine::Vec2 SAVE{540.0f, 605.0f};
constexpr engine::Vec2 SAVED_GAMES{540.0f, 1045.0f};
constexpr engine::Vec2 ACHIEVEMENTS{540.0f, 1265.0f};
constexpr engine::Vec2 SYNC{540.0f, 1485.0f};

// The test scene is loaded by name: no scene of the game leads to it.
class PlayGamesTestPanel : public GameRoomRun {
 protected:
  // A room is started first and the test scene loaded over it; frames then run until the panel
  // appears. A failed assertion here keeps the test body from running.
  void SetUp() override {
    Play("Standard:1:1");
    engine::SceneManager::LoadScene("PlayGamesTest");
    ASSERT_TRUE(FramesUntil([this] { return Panel() != nullptr; }));
    world.Frames(2);
  }
  // Looked up anew on each call, so no pointer outlives a scene change. LoginText uses the result
  // unchecked and relies on SetUp having found the panel.
  GPGSTester* Panel() const { return world.scene.FindObjectOfType<GPGSTester>(); }
  std::string LoginText() const { return Panel()->loginText->text; }
};

TEST_F(PlayGamesTestPanel, SignsInSavesShowsScreensAndSignsOut) {
  EXPECT_EQ(LoginText(), "Login");
  EXPECT_FALSE(engine::PlayGames::IsSignedIn());
  Tap(ACHIEVEMENTS);
  EXPECT_TRUE(log.Mentions("[GPGS Tester] [ACHIVEMENTS] UI callback with status: AuthenticationRequired"));

  Tap(LOGIN);
  EXPECT_TRUE(engine::PlayGames::IsSignedIn());
  EXPECT_EQ(LoginText(), "Logout");
  EXPECT_TRUE(log.Mentions("[GPGS Tester] Trying to login..."));
  Picture("play-games-test-panel");

  Tap(SAVE);
  EXPECT_TRUE(log.Mentions("[GPGS Tester] Trying to save..."));
  EXPECT_TRUE(std::filesystem::exists(folder.path / "playgames")) << "the remote save wrote no slot";
  Tap(SAVED_GAMES);
  EXPECT_TRUE(
      log.Mentions("play-games: saved games screen \"Kappa\", up to 3 (not available on this device)"));
  Tap(SYNC);
  EXPECT_TRUE(log.Mentions("[GPGS Tester] Trying to sync achievements..."));

  // The same button signs out when a player is signed in, so its second tap reverses the first.
  Tap(LOGIN);
  EXPECT_FALSE(engine::PlayGames::IsSignedIn());
  EXPECT_EQ(LoginText(), "Login");
  EXPECT_TRUE(log.Mentions("[GPGS Tester] Trying to logout..."));
}

}  // namespace
