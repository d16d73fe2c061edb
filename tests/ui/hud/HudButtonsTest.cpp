/*
 * Drives the HUD's restart and exit buttons with queued pointer input and counts the global events
 * they raise. The fixture registers two static callbacks on those events before the test and
 * unregisters the same two after it, so the counters tell which button was heard.
 */
#include <gtest/gtest.h>

#include "HudFixture.h"
#include "core/GameActions.h"

namespace {

struct Heard {
  static inline int restarts = 0;
  static inline int exits = 0;
  static void Restart() { ++restarts; }
  static void Exit() { ++exits; }
};

class HudButtons : public hudtest::HudFixture {
 protected:
  HudButtons() {
    // Static counters outlast a fixture, so they are zeroed here.
    Heard::restarts = Heard::exits = 0;
    GameActions::OnRestartLevel.Register(Observable::Callback<>::Of(&Heard::Restart));
    GameActions::OnBackToMenu.Register(Observable::Callback<>::Of(&Heard::Exit));
  }
  ~HudButtons() override {
    GameActions::OnRestartLevel.Unregister(Observable::Callback<>::Of(&Heard::Restart));
    GameActions::OnBackToMenu.Unregister(Observable::Callback<>::Of(&Heard::Exit));
  }
};

// Restart is out of reach for the level's first two seconds; then each button raises its event.
TEST_F(HudButtons, RestartWaitsTwoSecondsThenBothButtonsRaiseTheirEvents) {
  BuildHud();
  engine::GameObject& restart = controller->RestartButton()->Object();
  engine::GameObject& exit = controller->ExitButton()->Object();
  Frames(1);
  EXPECT_FALSE(restart.ActiveSelf());
  engine::Input::QueuePointerDown({976.0f, 100.0f});
  Frames(1);
  engine::Input::QueuePointerUp({976.0f, 100.0f});
  Frames(1);
  EXPECT_EQ(Heard::restarts, 0);
  Frames(108);  // 1.85 s in
  EXPECT_FALSE(restart.ActiveSelf());
  // 111 frames have run (1 + 1 + 1 + 108); twelve more make 123, about 2.05 s.
  Frames(12);
  EXPECT_TRUE(restart.ActiveSelf());

  Tap(restart);
  EXPECT_EQ(Heard::restarts, 1);
  EXPECT_EQ(Heard::exits, 0);
  Tap(exit);
  EXPECT_EQ(Heard::exits, 1);
  EXPECT_EQ(Heard::restarts, 1);
}

}  // namespace
