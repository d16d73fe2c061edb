/*
 * Plays the bonus room inside a running game and checks what it pays and where it leads. Ending
 * the room pays the collected coins and counts the level once, then shows the win panel and
 * returns to the level scene; going back to the menu pays nothing. The last test needs no scene
 * and checks which levels lead to a bonus level.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "app/GameRoomFixture.h"
#include "core/GameActions.h"
#include "core/save/PlayerCurrency.h"
#include "gameplay/bonus/BonusGameController.h"
#include "gameplay/bonus/BonusLevelsLibrary.h"
#include "gameplay/bonus/CoinsContainer.h"
#include "gameplay/props/CollectibleCoinBehaviour.h"
#include "ui/intro/LevelInfoPanel.h"
#include "ui/panels/UI_WinPanel.h"

namespace {

constexpr engine::Vec2 END_BUTTON{540.0f, 1725.0f};

// Nothing in the game sends the player to a bonus room: these runs load its scene by name.
class BonusRoomRun : public GameRoomRun {
 protected:
  void EnterBonusRoom() {
    Play("Standard:1:1");
    engine::SceneManager::LoadScene("BonusRoom");
    ASSERT_TRUE(FramesUntil([this] { return Room() != nullptr; }));
    // Each fault gets its own failure without stopping the run, so all of them are reported.
    for (const std::string& line : FaultLines()) ADD_FAILURE() << line;
  }
  // Looked up anew at each call, since a scene change destroys the room; null means it is not
  // loaded.
  BonusGameController* Room() const { return world.scene.FindObjectOfType<BonusGameController>(); }
  CoinsCounter* Counter() const { return world.scene.FindObjectOfType<CoinsCounter>(); }
  bool SceneIs(const char* name) const { return engine::SceneManager::ActiveSceneName() == name; }
};

TEST_F(BonusRoomRun, IntroThenCoinsThenPaidOnceThenWinPanelThenTheLevelScene) {
  EnterBonusRoom();
  // The bonus level from the library is built, and its coins count on the room's counter.
  ASSERT_NE(world.scene.Find("BonusLevel1"), nullptr);
  ASSERT_NE(Counter(), nullptr);
  world.Frames(1);
  EXPECT_NE(world.scene.FindObjectOfType<LevelInfoPanel>(), nullptr);
  Picture("bonus-room-intro");
  // With no coins in the room this loop would check nothing; the later test that some were
  // collected covers that case.
  for (const CollectibleCoinBehaviour* coin : world.scene.FindObjectsOfType<CollectibleCoinBehaviour>())
    EXPECT_EQ(coin->coinsCounter.Get(), Counter());
  ASSERT_TRUE(FramesUntil([this] { return world.scene.FindObjectOfType<LevelInfoPanel>() == nullptr; }, 600))
      << "the intro panel never went, so input would stay off";

  // The falling cans pick coins up on their way down.
  world.Frames(180);
  Picture("bonus-room-collected");
  ASSERT_NE(Counter(), nullptr) << engine::SceneManager::ActiveSceneName();
  // Read just before the tap, as this is the amount the payment is compared with.
  const int collected = Counter()->CoinsCount();
  EXPECT_GT(collected, 0);

  const int moneyBefore = PlayerCurrency::Money();
  const int levelsBefore = Record().levelsCompleted;
  Tap(END_BUTTON);
  EXPECT_TRUE(Room()->specialPanelVisible);
  EXPECT_EQ(PlayerCurrency::Money(), moneyBefore + collected);
  EXPECT_EQ(Record().levelsCompleted, levelsBefore + 1);
  // The file is checked as well as memory: the finished level must be saved at the tap, not when
  // the room is left.
  EXPECT_EQ(RecordOnDisk().levelsCompleted, levelsBefore + 1);
  // Two more attempts to end the room, one by call and one by button, must neither pay nor count
  // the level again.
  Room()->RequestEndLevel();
  Tap(END_BUTTON);
  EXPECT_EQ(PlayerCurrency::Money(), moneyBefore + collected);
  EXPECT_EQ(Record().levelsCompleted, levelsBefore + 1);

  world.Frames(100);  // 2 s, from the first tap
  // At 60 frames a second 2 s are 120 frames: after these 100 the panel must still be absent, and
  // the next 30 go past the mark.
  EXPECT_EQ(world.scene.FindObjectOfType<UI_WinPanel>(), nullptr);
  world.Frames(30);
  UI_WinPanel* win = world.scene.FindObjectOfType<UI_WinPanel>();
  ASSERT_NE(win, nullptr);
  Picture("bonus-room-win-panel");
  EXPECT_TRUE(SceneIs("BonusRoom"));
  world.scene.Destroy(&win->Object());  // the player closes it
  // The scene name alone does not show that the level's controller exists, so both are awaited.
  ASSERT_TRUE(FramesUntil([this] { return SceneIs("GameRoom") && Controller(); }));
}

TEST_F(BonusRoomRun, AfterBackToMenuTheEndPaysNothing) {
  EnterBonusRoom();
  world.Frames(60);
  const int moneyBefore = PlayerCurrency::Money();
  GameActions::OnBackToMenu.Rise();
  // The flag is set as soon as the event rises, while the room still exists, so the end request
  // below reaches a room that is already leaving.
  EXPECT_TRUE(Room()->isGameExiting);
  Room()->RequestEndLevel();
  EXPECT_FALSE(Room()->specialPanelVisible);
  EXPECT_EQ(PlayerCurrency::Money(), moneyBefore);
  ASSERT_TRUE(FramesUntil([this] { return SceneIs("MainMenu"); }));
}

TEST(BonusLevelsLibrary, OnlyTheTenthAndTwentiethLevelsOfAWorldLeadToABonusLevel) {
  BonusLevelsLibrary library;
  // Three names make 0 to 2 the valid indices. The expected values fit world + level / 10 - 1:
  // 1:10 gives 1, 1:20 and 2:10 both give 2, and 3:20 would give 4, past the end, so nothing is
  // expected.
  library.bonusLevelsList = {"A", "B", "C"};
  const struct {
    int world, level;
    std::optional<int> index;
  } cases[] = {{1, 10, 1},           {1, 20, 2},
               {2, 10, 2},           {3, 20, std::nullopt},
               {1, 5, std::nullopt}, {2, 11, std::nullopt},
               {1, 30, std::nullopt}};
  for (const auto& c : cases) {
    LevelData level;
    level.worldId = c.world;
    level.levelId = c.level;
    EXPECT_EQ(library.GetBonusLevelIdBasedOnLevelData(level), c.index) << c.world << ":" << c.level;
  }
}

}  // namespace
